// A headless world with input and the interface running, plus small builders for canvases and
// elements and a component that records the pointer events it receives.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <functional>
#include <string>

namespace ob::test {

class PointerRecorder : public Component, public PointerHandler {
public:
    int downs = 0, ups = 0, drags = 0, clicks = 0;
    PointerEvent last;
    bool held() const { return downs > ups; }

    void onPointerDown(const PointerEvent& e) override { ++downs, last = e; }
    void onPointerUp(const PointerEvent& e) override { ++ups, last = e; }
    void onPointerDrag(const PointerEvent& e) override { ++drags, last = e; }
    void onPointerClick(const PointerEvent& e) override { ++clicks, last = e; }
};

// Members in this order: the world goes first, while the systems it calls still exist.
struct UiWorld {
    explicit UiWorld(int width = 1280, int height = 720) {
        Input::reset();
        Screen::setSize(width, height);
        world.engine().addSystem(input);
        world.engine().addSystem(ui);
    }
    ~UiWorld() {
        Input::reset();
        Screen::setSize(1280, 720);
        Screen::setSafeAreaInsets({});
    }

    Scene& load(std::function<void(Scene&)> build) { return world.load(std::move(build)); }
    void frame() { world.frames(1); }
    void frames(int count) { world.frames(count); }

    // One frame with a finger going down (or up) at a point.
    void press(int finger, Vector2 at) {
        Input::pressTouch(finger, at);
        frame();
    }
    void release(int finger, Vector2 at) {
        Input::releaseTouch(finger, at);
        frame();
    }

    InputSystem input;
    UiSystem ui;
    TestWorld world;
};

inline GameObject& makeCanvas(Scene& scene, int sortOrder = 0, const char* name = "canvas") {
    GameObject& object = scene.createObject(name);
    object.setTag("canvas");
    object.addComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

// An element pinned to `anchor` of its parent with its pivot `offset` away from it.
inline GameObject& makeElement(Scene& scene, GameObject& parent, const char* name, Vector2 anchor,
                               Vector2 pivot, Vector2 size, Vector2 offset) {
    GameObject& object = scene.createObject(name, &parent.transform());
    object.addComponent<UiRect>().setAnchors(anchor, pivot, size, offset);
    return object;
}

// An element with an image and a recorder, centred at `offset` from the canvas centre.
inline PointerRecorder& makeWidget(Scene& scene, GameObject& parent, const char* name, Vector2 offset,
                                   Vector2 size = {100, 100}) {
    GameObject& object = makeElement(scene, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
    object.addComponent<Image>();
    return object.addComponent<PointerRecorder>();
}

} // namespace ob::test
