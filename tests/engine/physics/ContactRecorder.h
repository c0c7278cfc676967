// A component that writes down every contact event its object receives, with the physics step
// it came in, and can act from inside a delivery the way game code does.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

#include <functional>
#include <vector>

namespace ob::test {

class ContactRecorder : public Component {
public:
    enum class Kind { Enter, Stay, Begin };
    struct Event {
        Kind kind;
        const Collider* other;
        Collision collision; // for Begin
    };

    // Called after each event is written down.
    std::function<void(ContactRecorder&, Kind, Collider&)> reaction;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onCollisionBegin(const Collision& collision) override;

    // Events of this kind, with `other` only, unless it is null.
    int count(Kind kind, const Collider* other = nullptr) const;
    const Event* first(Kind kind) const;
    const std::vector<Event>& events() const { return events_; }

private:
    void record(Kind kind, Collider& other, const Collision& collision);
    std::vector<Event> events_;
};

} // namespace ob::test
