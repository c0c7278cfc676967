// The ship's shield as an enemy that rams it sees it: a shielder takes it down.
#pragma once

namespace ob::game {

class ShipShield {
public:
    virtual void disableShield() = 0;

protected:
    ~ShipShield() = default;
};

} // namespace ob::game
