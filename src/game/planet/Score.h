// The planet-progress bar of the game screen and its label in the player's language.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/text/LanguageWatch.h"

#include <string>

namespace ob {
class Slider;
class Text;
} // namespace ob

namespace ob::game {

class Score : public Component, public SingleInstance<Score> {
public:
    // The bar: the first Slider at or below its object, found at creation.
    Slider* slider() const { return slider_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void updateProgress(float percentProgress);

private:
    void showIfChanged();

    Text* text_ = nullptr;
    Slider* slider_ = nullptr;
    LanguageWatch language_;
    std::string sceneText_; // shown in a language other than the eight
};

} // namespace ob::game
