// Canvas walks for layout, hit testing and drawing, and the routing of presses to widgets.
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace ob {

namespace {

// Runs the interface for a frame. A single recursive walk over the sorted root canvases places
// elements and either records hit targets or draws, while presses from mouse, touches and bound
// keys are routed to PointerHandler components. frameBegin must lay out first, because hit testing
// reads the targets that walk records; it then releases presses covered by a modal canvas and
// processes the inputs. A press occupies a slot in presses_ from begin to end, found by its
// pointer id, and may last many frames, whereas the hit targets and the modal canvas are dropped
// at frame end.
float cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Inside a convex quad given in either winding; a collapsed quad (zero scale) holds nothing.
bool insideQuad(const Vector2 (&corners)[4], const Vector2& p) {
    // A point inside lies on the same side of the four edges, so the cross products do not mix
    // signs; a point on an edge gives zero and counts as inside.
    bool anyPositive = false, anyNegative = false;
    // Sums to twice the signed area. Without it a quad collapsed to one point would give zero for
    // each side and seem to hold the whole screen.
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2& a = corners[i];
        const Vector2& b = corners[(i + 1) % 4];
        const float side = cross(b - a, p - a);
        anyPositive |= side > 0;
        anyNegative |= side < 0;
        area += cross(a, b);
    }
    return std::abs(area) > 1e-6f && !(anyPositive && anyNegative);
}

// The root canvas an interface object is drawn on, or null.
const Canvas* rootCanvasOf(const GameObject& object) {
    // Overwritten on the way up, so the outermost canvas wins over nested ones.
    const Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject().getComponent<Canvas>()) found = canvas;
    return found;
}

// A handler that is disabled does not count, which lets the press pass on to an ancestor.
bool hasLiveHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
    return false;
}

// The object that takes a press landing on `hit`: itself or its nearest ancestor with handlers.
GameObject* handlerObject(GameObject* hit) {
    // A press on a label inside a button climbs to the button. Null means that nothing up the
    // chain handles presses.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (hasLiveHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
}

Vector2 bindingPosition(GameObject& object) {
    // A key has no place on screen, so its press is reported at the element's centre, or at the
    // object's position when it has no rectangle.
    if (const UiRect* rect = object.getComponent<UiRect>()) return rect->screenCenter();
    const Vector3 p = object.transform().position();
    return {p.x, p.y};
}

} // namespace

UiSystem::UiSystem() {
    canvases_.reserve(16);
    hits_.reserve(256);
    worldHits_.reserve(64);
    instance_ = this;
    // The glyph atlas takes a few milliseconds to pack: at start-up, not at the first label.
    FontAtlas::shared();
}

UiSystem::~UiSystem() {
    // Another system may have become the instance since; its pointer must stay.
    if (instance_ == this) instance_ = nullptr;
    // The engine must not call a system that no longer exists.
    if (Engine* engine = Engine::current()) engine->removeSystem(*this);
}

// --- Layout and drawing ---------------------------------------------------------------------

// Where an element lands on screen, worked out the first time something asks: the layout walk
// needs the matrices of raycast targets (and their ancestors) alone, the drawing walk those of
// every graphic. Asked or not, the matrix is the same product of the same values.
struct UiSystem::Placement {
    // Points at the placement in the caller's stack frame of the recursive walk, so a Placement
    // must not outlive the visit that made it.
    const Placement* parent = nullptr;
    const Transform* transform = nullptr;
    mutable Matrix4 world{1};
    mutable bool known = false;

    const Matrix4& matrix() const {
        if (!known) {
            // The chain of parents ends at the placement made in walk, which is already known and
            // has no parent or transform to read.
            world = parent->matrix() * math::trs(transform->localPosition(), transform->localRotation(),
                                                 transform->localScale());
            known = true;
        }
        return world;
    }
};

void UiSystem::gatherCanvases() {
    canvases_.clear();
    for (Canvas* canvas : Canvas::all())
        if (canvas->isActiveAndEnabled() && canvas->isRoot()) canvases_.push_back(canvas);
    // Insertion sort: stable (equal orders keep creation order) and free of allocation.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortOrder > canvases_[j]->sortOrder; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    // The canvases are sorted by now, so the last modal one found is the topmost: of modals at
    // orders 5 and 20, the one at 20 is kept.
    modal_ = nullptr;
    for (const Canvas* canvas : canvases_)
        if (canvas->modal) modal_ = canvas;
}

// Places one object, handles its graphics, then visits its children. Parents therefore draw
// beneath their children and are recorded before them, an order raycast depends on. `rootCanvas`
// is set for a canvas's own object and null for everything below it.
void UiSystem::visit(Transform& t, const Placement& parent, const UiFrame& parentFrame,
                     const Canvas* rootCanvas, const Output& output, bool inWorld) {
    GameObject& object = t.gameObject();
    // Returning here skips the whole subtree as well.
    if (!object.activeSelf() || object.isBeingDestroyed()) return;

    UiRect* rect = nullptr;
    for (const auto& c : object.components())
        if (c->hasRole(Component::InterfaceRectRole) && !c->isBeingDestroyed()) {
            rect = static_cast<UiRect*>(c.get());
            break;
        }

    // Passed down the recursion, so one World element takes its descendants out of the interface
    // layer too.
    inWorld = inWorld || (rect && rect->layer == UiLayer::World);
    // Children of a plain object (no rectangle) are measured from its pivot alone.
    UiFrame frame;
    Vector2 size{UiRect::kDefaultSize, UiRect::kDefaultSize};
    if (rootCanvas) {
        // A root canvas takes its size from the canvas itself, even if the object also carries a
        // UiRect.
        frame.size = size = rootCanvas->size();
        rootCanvas->safeInsets(frame.insetMin, frame.insetMax);
    } else if (rect) {
        // May move the local position, so it has to run before childFrame reads it and before the
        // first call to here.matrix(), which caches the result.
        rect->layout(parentFrame);
        frame = rect->childFrame(parentFrame);
        size = frame.size;
    }
    const Vector2 pivot = rect && !rootCanvas ? rect->pivot : Vector2{0.5f, 0.5f};
    const Placement here{&parent, &t};
    const Rect area{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

    for (const auto& c : object.components()) {
        // The role test comes before the static_cast, which relies on components with this role
        // being Graphics.
        if (!c->hasRole(Component::InterfaceGraphicRole) || !c->isActiveAndEnabled()) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        if (output.drawing())
            graphic->draw(inWorld ? *output.world : *output.interface, GraphicPlacement{area, here.matrix()});
        else if (graphic->raycastTarget)
            (inWorld ? worldHits_ : hits_).push_back(HitTarget{&object, area, here.matrix()});
    }

    for (Transform* child : t.children())
        visit(*child, here, frame, nullptr, output, inWorld);
}

void UiSystem::walk(const Output& output) {
    gatherCanvases();
    for (Canvas* canvas : canvases_) {
        // Runs before the visit, whose matrices are built from the root's transform.
        canvas->placeRoot();
        Transform& root = canvas->transform();
        // Created as already known, which gives the lazy matrix chain its end: the world matrix of
        // the canvas's parent, or identity without one.
        const Placement above{nullptr, nullptr,
                              root.parent() ? root.parent()->localToWorldMatrix() : Matrix4(1), true};
        visit(root, above, UiFrame{}, canvas, output, false);
    }
}

void UiSystem::layout() {
    // Rebuilt from nothing on each layout; the vectors keep their capacity, so a steady interface
    // does not allocate here.
    hits_.clear();
    worldHits_.clear();
    walk(Output{});
    // Under the interface on screen, so under it for pointers too.
    hits_.insert(hits_.begin(), worldHits_.begin(), worldHits_.end());
}

void UiSystem::draw(DrawList2D& list) {
    // World elements go straight into `list` while interface elements collect in interface_, so
    // appending it afterwards puts the interface on top whatever the hierarchy order. This walk
    // lays out again, so moves made since frameBegin are drawn.
    interface_.clear();
    walk(Output{&list, &interface_});
    list.append(interface_);
}

GameObject* UiSystem::raycast(const Vector2& screenPoint) const {
    // Backwards, because later targets are drawn over earlier ones; the first quad that holds the
    // point is the topmost.
    for (std::size_t i = hits_.size(); i-- > 0;) {
        const HitTarget& hit = hits_[i];
        // A callback may have deactivated the object since the layout that recorded it.
        if (!hit.object->activeInHierarchy()) continue;
        const GraphicPlacement placement{hit.rect, hit.toScreen};
        const Rect& r = hit.rect;
        const Vector2 corners[4] = {placement.screenPoint({r.x, r.y}),
                                    placement.screenPoint({r.x + r.width, r.y}),
                                    placement.screenPoint({r.x + r.width, r.y + r.height}),
                                    placement.screenPoint({r.x, r.y + r.height})};
        if (insideQuad(corners, screenPoint)) return hit.object;
    }
    return nullptr;
}

// The topmost target alone decides. If neither it nor an ancestor has a handler the result is
// null, and widgets underneath are not tried, so a plain backdrop stops presses.
GameObject* UiSystem::pressTarget(const Vector2& screenPoint) const {
    return handlerObject(raycast(screenPoint));
}

// --- Engine stages --------------------------------------------------------------------------

bool UiSystem::blockedByModal(const GameObject* object) const {
    // A press that landed on nothing has no object and is not blocked.
    if (!modal_ || !object) return false;
    const Canvas* own = rootCanvasOf(*object);
    // With a modal canvas at order 10, objects on a canvas at 0 are blocked and those at 20 are
    // not. Another canvas at 10 is blocked too, as is an object under no canvas.
    return !own || own->sortOrder < modal_->sortOrder ||
           (own->sortOrder == modal_->sortOrder && own != modal_);
}

void UiSystem::frameBegin() {
    layout();
    // A modal card that has just opened lets go whatever was held below it, without a click.
    if (modal_)
        for (Press& p : presses_)
            if (p.used && blockedByModal(p.object)) end(p, p.lastPosition, false);
    processMouse();
    processTouches();
    processKeys();
}

// Headless, nothing would ever read the overlay.
void UiSystem::render() {
    if (RenderSystem* renderer = RenderSystem::instance(); renderer && renderer->backend())
        draw(renderer->overlay());
}

// Objects may be removed once the frame is over; nothing may point at them until the next layout.
void UiSystem::frameEnd() {
    hits_.clear();
    modal_ = nullptr;
}

// Presses are wiped here without onPointerUp calls, unlike in end.
void UiSystem::sceneUnloaded() {
    hits_.clear();
    modal_ = nullptr;
    presses_.fill(Press{});
}

// --- Presses --------------------------------------------------------------------------------

UiSystem::Press* UiSystem::findPress(int pointerId) {
    for (Press& p : presses_)
        if (p.used && p.pointerId == pointerId) return &p;
    return nullptr;
}

// Null covers two cases: no such press, and a press that found no handler.
GameObject* UiSystem::pressedObject(int pointerId) const {
    for (const Press& p : presses_)
        if (p.used && p.pointerId == pointerId) return p.object;
    return nullptr;
}

PointerEvent UiSystem::eventFor(const Press& press, const Vector2& position) const {
    return PointerEvent{press.pointerId, position, press.pressPosition, position - press.lastPosition,
                        press.fromKey};
}

// A press without a target still takes a slot, so the pointer stays known until its release and
// sliding onto a widget later does not press it. When the slots are used up, the press is ignored.
void UiSystem::begin(int pointerId, const Vector2& position, GameObject* target, bool fromKey) {
    auto slot = std::find_if(presses_.begin(), presses_.end(), [](const Press& p) { return !p.used; });
    if (slot == presses_.end()) return;
    Press& press = *slot;
    press = Press{};
    // `seen` starts true so that the sweep at the end of processTouches does not end a press begun
    // in the same call.
    press.used = press.seen = true;
    press.pointerId = pointerId;
    press.fromKey = fromKey;
    press.pressPosition = press.lastPosition = position;
    if (target) {
        for (const auto& c : target->components()) {
            if (press.handlerCount == kMaximumHandlersPerObject) break;
            if (!c->isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<PointerHandler*>(c.get()))
                press.handlers[static_cast<std::size_t>(press.handlerCount++)] = HandlerRef{handler, c.get()};
        }
        // The object stays null without a handler, and end then sends no click.
        if (press.handlerCount > 0) press.object = target;
    }
    // Copied so that a callback that clears or reuses the slot cannot change the list under the
    // loop.
    const auto handlers = press.handlers;
    const int count = press.handlerCount;
    const PointerEvent event = eventFor(press, position);
    for (int i = 0; i < count; ++i)
        handlers[static_cast<std::size_t>(i)].handler->onPointerDown(event);
}

void UiSystem::drag(Press& press, const Vector2& position) {
    // Built before lastPosition is updated, since the movement is measured from it: from x 100 to
    // 104 gives 4, and the other order would give 0.
    const PointerEvent event = eventFor(press, position);
    press.lastPosition = position;
    const auto handlers = press.handlers;
    const int count = press.handlerCount;
    for (int i = 0; i < count; ++i)
        if (handlers[static_cast<std::size_t>(i)].component->isActiveAndEnabled())
            handlers[static_cast<std::size_t>(i)].handler->onPointerDrag(event);
}

// Releases a press and, if `mayClick` holds and the pointer is still over the pressed object,
// clicks it. Callers pass false when the press was interrupted rather than let go.
void UiSystem::end(Press& press, const Vector2& position, bool mayClick) {
    const PointerEvent event = eventFor(press, position);
    const auto handlers = press.handlers;
    const int count = press.handlerCount;
    GameObject* object = press.object;
    const bool fromKey = press.fromKey;
    press = Press{}; // freed first: a handler may start a new press from its callback

    // Sent without an enabled check, unlike drags and clicks, so that a handler disabled during
    // the press can still drop its held state.
    for (int i = 0; i < count; ++i)
        handlers[static_cast<std::size_t>(i)].handler->onPointerUp(event);
    if (!mayClick || !object || count == 0) return;
    // Worked out after the onPointerUp calls, so it sees what they changed. A pointer must be
    // released over the same handling object, though it may be over another child of it; for a key
    // it is enough that the object is active.
    const bool over = fromKey ? object->activeInHierarchy() : pressTarget(position) == object;
    if (!over) return;
    for (int i = 0; i < count; ++i)
        if (handlers[static_cast<std::size_t>(i)].component->isActiveAndEnabled())
            handlers[static_cast<std::size_t>(i)].handler->onPointerClick(event);
}

// Static, reaching the presses through the current instance; with no system there is nothing to
// forget.
void UiSystem::forgetHandler(PointerHandler& handler) {
    if (!instance_) return;
    for (Press& press : instance_->presses_) {
        if (!press.used) continue;
        // Closes the gaps in place, keeping the order: forgetting B in A, B, C leaves A, C and a
        // count of 2. `kept` cannot pass `i`, so no unread entry is overwritten.
        int kept = 0;
        for (int i = 0; i < press.handlerCount; ++i)
            if (press.handlers[static_cast<std::size_t>(i)].handler != &handler)
                press.handlers[static_cast<std::size_t>(kept++)] =
                    press.handlers[static_cast<std::size_t>(i)];
        press.handlerCount = kept;
        // Once the last handler is gone the press counts as landing on nothing; the slot stays in
        // use until its pointer is released.
        if (kept == 0) press.object = nullptr;
    }
}

void UiSystem::processMouse() {
    constexpr int id = PointerEvent::kMousePointer;
    const Vector2 position = Input::mousePosition();
    Press* press = findPress(id);
    if (Input::mouseButtonDown(0)) {
        if (press) end(*press, position, false); // its release was never seen
        begin(id, position, pressTarget(position), false);
        // Looked up again because begin may have found no free slot, and the earlier pointer may
        // refer to a press that has ended.
        press = findPress(id);
    } else if (press && position != press->lastPosition) {
        drag(*press, position);
    }
    // Also reached right after begin, so a press and release within one frame still click. If the
    // button is up but no release was reported this frame, the press ends without a click.
    if (press && !Input::mouseButton(0)) end(*press, position, Input::mouseButtonUp(0));
}

void UiSystem::processTouches() {
    // Ids from 0 up are treated as fingers. Clearing the mark here and setting it for reported
    // touches leaves it false on the ones that vanished.
    for (Press& p : presses_)
        if (p.used && p.pointerId >= 0) p.seen = false;

    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& touch = Input::touch(i);
        Press* press = findPress(touch.fingerId);
        switch (touch.phase) {
        case TouchPhase::Began:
            // The same finger id starting again means the earlier touch did not end properly, so
            // it is released without a click.
            if (press) end(*press, touch.position, false);
            begin(touch.fingerId, touch.position, pressTarget(touch.position), false);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger that was already down before the interface saw it presses nothing.
            if (!press) break;
            // Set for a resting finger as well, or the sweep below would end a long hold.
            press->seen = true;
            if (touch.position != press->lastPosition) drag(*press, touch.position);
            break;
        case TouchPhase::Ended:
            // Down and up within one frame is still a tap.
            if (!press) {
                begin(touch.fingerId, touch.position, pressTarget(touch.position), false);
                // May still be null if begin had no free slot, hence the test that follows.
                press = findPress(touch.fingerId);
            }
            if (press) end(*press, touch.position, true);
            break;
        case TouchPhase::Canceled:
            if (press) end(*press, touch.position, false);
            break;
        }
    }

    // A finger that is no longer reported is let go where it was last, without a click.
    for (Press& p : presses_)
        if (p.used && p.pointerId >= 0 && !p.seen) end(p, p.lastPosition, false);
}

void UiSystem::processKeys() {
    const auto& bindings = KeyBinding::all();
    // Once a binding has been removed, the loop below can no longer reach its press to release it,
    // so it is ended here without a click.
    for (Press& p : presses_) {
        if (!p.used || !p.fromKey) continue;
        const bool bindingAlive = std::any_of(bindings.begin(), bindings.end(), [&p](const KeyBinding* b) {
            return b->pointerId() == p.pointerId;
        });
        if (!bindingAlive) end(p, p.lastPosition, false);
    }
    // By index: a click may create or remove bindings.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        KeyBinding* binding = bindings[i];
        Press* press = findPress(binding->pointerId());
        const bool held = binding->held();
        // Letting go of the key is what clears the mark. A key held while a modal canvas covers
        // its widget therefore stays ignored after the canvas closes, until it is pressed afresh.
        if (!held) binding->swallowed_ = false;
        if (!press && held && blockedByModal(&binding->gameObject())) binding->swallowed_ = true;
        if (!press && held && binding->isActiveAndEnabled() && !binding->swallowed_) {
            GameObject& object = binding->gameObject();
            // Goes to the binding's own object or its nearest ancestor with handlers, with no hit
            // test, so a widget covered by another picture still answers its key.
            begin(binding->pointerId(), bindingPosition(object), handlerObject(&object), true);
        } else if (press && !held) {
            // Release clicks from the position stored at the press; keys do not send drags, so
            // that position has not moved.
            end(*press, press->lastPosition, true);
        }
    }
}

} // namespace ob
