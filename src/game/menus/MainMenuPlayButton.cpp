/*
 * Keeps the selected planet's state and turns it into a label, icons and a click action. Planets
 * hand themselves in through changeSelectedPlanet, which refreshes the state and then the display;
 * a click acts on that stored state. The advertising manager calls the same method after an
 * unlock, which turns the button from asking to playing.
 */
#include "game/menus/MainMenuPlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuAdManager.h"
#include "game/menus/SceneTransition.h"
#include "game/saved/SavedKeys.h"
#include "game/text/Texts.h"

namespace ob::game {

void MainMenuPlayButton::onCreate() {
    registerInstance(this);
    selectedPlanet_ = wiring.openingPlanet;
}

void MainMenuPlayButton::onStart() {
    text_ = gameObject().getComponentInChildren<Text>();
    if (const UiRect* rect = text_ ? text_->gameObject().getComponent<UiRect>() : nullptr)
        labelBesideIcon_ = rect->anchoredPosition();
    button_ = gameObject().getComponent<Button>();
    // Read at start rather than at creation, since the manager registers itself in its own
    // onCreate.
    adManager_ = MainMenuAdManager::Instance;
    readTexts();
    // The state is worked out for the planet the menu opens on, so a locked one there asks for
    // the advertisement instead of being played without an unlock.
    if (selectedPlanet_) changeSelectedPlanet(selectedPlanet_);
}

void MainMenuPlayButton::readTexts() {
    textsLanguage_ = SystemLanguage::current();
    playText_ = Texts::get(TextId::MenuPlay, textsLanguage_);
    completedText_ = Texts::get(TextId::MenuCompleted, textsLanguage_);
    watchAdText_ = Texts::get(TextId::MenuWatchAd, textsLanguage_);
}

// A language picked in the settings shows at once, in the state the button is in.
void MainMenuPlayButton::onFrame() {
    if (SystemLanguage::current() == textsLanguage_) return;
    readTexts();
    if (selectedPlanet_) showLabel();
}

void MainMenuPlayButton::showLabel() {
    // Completion outranks the lock, so the two icons are never switched on together.
    const bool locked = !completed_ && !unlocked_;
    if (text_) text_->setText(completed_ ? completedText_ : locked ? watchAdText_ : playText_);
    if (wiring.lockedIcon) wiring.lockedIcon->setActive(locked);
    if (wiring.doneIcon) wiring.doneIcon->setActive(completed_);
    if (button_) button_->done = completed_;
    // The label keeps its designed place only beside an icon that exists: one designed at (30, 4)
    // moves to (0, 4) on a playable planet.
    const bool besideIcon = (locked && wiring.lockedIcon) || (completed_ && wiring.doneIcon);
    if (UiRect* rect = text_ ? text_->gameObject().getComponent<UiRect>() : nullptr)
        rect->setAnchoredPosition(besideIcon ? labelBesideIcon_ : Vector2(0, labelBesideIcon_.y));
}

void MainMenuPlayButton::changeSelectedPlanet(DummyPlanet* planet) {
    selectedPlanet_ = planet;
    // With no planet the old label stays, and buttonClick ignores presses.
    if (!planet) return;
    if (planet->progressPercent() == 1) {
        completed_ = true;
        showLabel();
        return;
    }
    completed_ = false;
    unlocked_ = planet->unlocked();
    showLabel();
}

void MainMenuPlayButton::buttonClick() {
    if (completed_ || !selectedPlanet_) return;
    if (unlocked_) {
        // The choice is saved before the transition starts, so the scene being loaded can find it.
        save(keys::planetToLoad, selectedPlanet_->gameObject().name());
        if (SceneTransition::Instance) SceneTransition::Instance->loadScene();
        gameObject().setActive(false);
        return;
    }
    if (adManager_) adManager_->showRewardedAd(selectedPlanet_->getUnlockTag(), selectedPlanet_);
}

} // namespace ob::game
