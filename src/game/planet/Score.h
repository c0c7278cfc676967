// The planet-progress bar of the game screen and its label in the device language.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace ob {
class Slider;
class Text;
} // namespace ob

namespace ob::game {

class Score : public Component, public SingleInstance<Score> {
public:
    Text* text = nullptr;
    Slider* slider = nullptr;

    void onCreate() override;
    void onStart() override;

    void UpdateProgress(float percentProgress);
};

} // namespace ob::game
