// The interface's part in the frame. At frame begin it lays the canvases out and hands the
// pointers (mouse, fingers, bound keys) to the widgets under them; at render it walks the
// canvases in order and fills the renderer's overlay: first every element of the world layer
// (UiLayer), then the canvases' interface over them. Add it to the engine before the
// RenderSystem so its triangles are in the overlay when the frame is drawn.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/PointerEvent.h"

#include <array>
#include <vector>

namespace ob {

class Canvas;
class Component;
class DrawList2D;
class GameObject;
class PointerHandler;
class Transform;
struct UiFrame;

class UiSystem : public EngineSystem {
public:
    static constexpr int kMaximumPresses = 32;
    static constexpr int kMaximumHandlersPerObject = 4;

    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The interface system of the running engine, or null.
    static UiSystem* instance() { return instance_; }

    void frameBegin() override;
    void render() override;
    void frameEnd() override;
    void sceneUnloaded() override;

    // Lays every canvas out now and refreshes what pointers can hit.
    void layout();
    // Draws every canvas into `list` (the renderer's overlay at render time).
    void draw(DrawList2D& list);

    // The topmost active raycast target at a screen point, as laid out this frame, or null.
    GameObject* raycast(const Vector2& screenPoint) const;
    // The object a press at that point would go to: the hit object or its nearest ancestor with
    // a pointer handler. Null when nothing there takes presses.
    GameObject* pressTarget(const Vector2& screenPoint) const;
    // Whether a pointer at that point lands on the interface rather than on the 3D scene.
    bool isOverInterface(const Vector2& screenPoint) const { return raycast(screenPoint) != nullptr; }
    // The topmost modal canvas shown this frame (from frame begin to frame end), or null: the
    // scene below it takes no input.
    const Canvas* modalCanvas() const { return modal_; }
    // The object a pointer currently holds, or null.
    GameObject* pressedObject(int pointerId) const;

    // Drops a handler that is going away from every press (called by ~PointerHandler).
    static void forgetHandler(PointerHandler& handler);

private:
    // Its corners are worked out when a pointer asks: most frames none does.
    struct HitTarget {
        GameObject* object = nullptr;
        Rect rect;
        Matrix4 toScreen{1};
    };
    struct Placement;
    struct HandlerRef {
        PointerHandler* handler = nullptr;
        Component* component = nullptr;
    };
    struct Press {
        bool used = false;
        bool seen = false;
        bool fromKey = false;
        int pointerId = 0;
        GameObject* object = nullptr;
        std::array<HandlerRef, kMaximumHandlersPerObject> handlers{};
        int handlerCount = 0;
        Vector2 pressPosition{0, 0};
        Vector2 lastPosition{0, 0};
    };

    // Where a walk puts what it meets: the drawing lists of the two layers, or, when drawing is
    // null, the hit targets.
    struct Output {
        DrawList2D* world = nullptr;
        DrawList2D* interface = nullptr;
        bool drawing() const { return interface != nullptr; }
    };

    void gatherCanvases();
    // Lays out (and draws, or gathers hit targets) the subtree at `transform`; `rootCanvas` is set
    // for a canvas root, whose frame is the screen; `inWorld` for a subtree of the world layer.
    void visit(Transform& transform, const Placement& parent, const UiFrame& parentFrame,
               const Canvas* rootCanvas, const Output& output, bool inWorld);
    void walk(const Output& output);

    Press* findPress(int pointerId);
    void begin(int pointerId, const Vector2& position, GameObject* target, bool fromKey);
    void drag(Press& press, const Vector2& position);
    void end(Press& press, const Vector2& position, bool mayClick);
    PointerEvent eventFor(const Press& press, const Vector2& position) const;

    void processMouse();
    void processTouches();
    void processKeys();
    // Whether presses on `object` are kept from it by a modal canvas above its own.
    bool blockedByModal(const GameObject* object) const;

    static inline UiSystem* instance_ = nullptr;
    std::vector<Canvas*> canvases_;
    const Canvas* modal_ = nullptr;
    std::vector<HitTarget> hits_;
    std::vector<HitTarget> worldHits_;
    // The interface layer of a drawing walk, put over the world layer at its end.
    DrawList2D interface_;
    std::array<Press, kMaximumPresses> presses_{};
};

} // namespace ob
