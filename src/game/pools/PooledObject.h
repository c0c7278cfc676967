// The hook a pooled object implements to re-initialise itself each time the pooler hands it out.
#pragma once

namespace ob::game {

class PooledObject {
public:
    virtual ~PooledObject() = default;
    // Called after the object has been activated and placed.
    virtual void onObjectSpawn() = 0;
};

} // namespace ob::game
