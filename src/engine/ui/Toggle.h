// An on/off switch: each click flips it and tells the listeners; its graphic (a check mark) is
// shown while on.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace ob {

class Graphic;

class Toggle : public Component, public PointerHandler {
public:
    bool interactable = true;
    Graphic* graphic = nullptr; // enabled while on

    Toggle();
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    // Calls the listeners when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void addValueChangedListener(std::function<void(bool)> listener);
    void removeAllValueChangedListeners();

    void onPointerClick(const PointerEvent& event) override;
    void onCreate() override;

private:
    void refresh();

    std::vector<std::function<void(bool)>> listeners_;
    bool isOn_ = false;
};

} // namespace ob
