/*
 * Gathers the three contact callbacks into one list in order of arrival, which the queries then
 * scan from the front.
 */
#include "ContactRecorder.h"

namespace ob::test {

void ContactRecorder::onTriggerEnter(Collider& other) {
    record(Kind::Enter, other, {});
}
void ContactRecorder::onTriggerStay(Collider& other) {
    record(Kind::Stay, other, {});
}
void ContactRecorder::onCollisionBegin(const Collision& collision) {
    record(Kind::Begin, *collision.collider, collision);
}

void ContactRecorder::record(Kind kind, Collider& other, const Collision& collision) {
    events_.push_back({kind, &other, collision});
    // The event is already stored, so a reaction that counts events sees this one too.
    if (reaction) reaction(*this, kind, other);
}

int ContactRecorder::count(Kind kind, const Collider* other) const {
    int n = 0;
    for (const Event& e : events_)
        n += e.kind == kind && (!other || e.other == other);
    return n;
}

// The pointer leads into the vector, so recording another event may invalidate it.
const ContactRecorder::Event* ContactRecorder::first(Kind kind) const {
    for (const Event& e : events_)
        if (e.kind == kind) return &e;
    return nullptr;
}

} // namespace ob::test
