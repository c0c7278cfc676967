/*
 * Turns the selected planet's state into a label, an icon and the effect of a click.
 * ChangeSelectedPlanet sets completed and unlocked and then calls showLabel, which reads them, so
 * the flags must be set first. ButtonClick acts on the same flags without asking the planet again,
 * so a planet whose state changes has to be passed in anew.
 */
#include "game/menus/MainMenuPlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/SceneTransition.h"
#include "game/planet/SavedKeys.h"
#include "game/services/MainMenuADSManager.h"
#include "game/text/Texts.h"

namespace ob::game {

void MainMenuPlayButton::onCreate() { registerInstance(this); }

void MainMenuPlayButton::onStart() {
    text = gameObject().getComponentInChildren<Text>();
    // Read before showLabel first moves the label, or the designed place would be lost.
    if (const UiRect* rect = text ? text->gameObject().getComponent<UiRect>() : nullptr)
        labelBesideIcon_ = rect->anchoredPosition();
    AdManager = MainMenuADSManager::Instance;
    playText = Texts::get(TextId::MenuPlay);
    completedText = Texts::get(TextId::MenuCompleted);
    watchAdText = Texts::get(TextId::MenuWatchAd);
    // The state is worked out for the planet the menu opens on, so a locked one there asks for
    // the advertisement instead of being played without an unlock.
    if (selectedPlanet) ChangeSelectedPlanet(selectedPlanet);
}

void MainMenuPlayButton::showLabel(const std::string& label) {
    const bool locked = !completed && !unlocked;
    if (text) text->setText(label);
    if (lockedIcon) lockedIcon->setActive(locked);
    if (UiRect* rect = text ? text->gameObject().getComponent<UiRect>() : nullptr)
        rect->setAnchoredPosition(locked && lockedIcon ? labelBesideIcon_ : Vector2(0, labelBesideIcon_.y));
}

void MainMenuPlayButton::ChangeSelectedPlanet(DummyPlanet* planet) {
    selectedPlanet = planet;
    if (!planet) return;
    if (planet->progressPercent == 1) {
        // unlocked keeps the previous planet's value here; that has no effect, since showLabel and
        // ButtonClick both look at completed as well.
        completed = true;
        showLabel(completedText);
        return;
    }
    completed = false;
    unlocked = planet->Unlocked;
    showLabel(unlocked ? playText : watchAdText);
}

void MainMenuPlayButton::ButtonClick() {
    if (completed || !selectedPlanet) return;
    if (unlocked) {
        // The planet's object name is what gets saved, and it is stored before the transition
        // starts.
        save(keys::planetToLoad, selectedPlanet->gameObject().name());
        if (SceneTransition::Instance) SceneTransition::Instance->LoadScene();
        gameObject().setActive(false);
        return;
    }
    if (AdManager) AdManager->ShowRewardedAd(selectedPlanet->GetUnlockTag(), selectedPlanet);
}

} // namespace ob::game
