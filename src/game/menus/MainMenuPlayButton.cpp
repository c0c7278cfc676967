#include "game/menus/MainMenuPlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuADSManager.h"
#include "game/menus/SceneTransition.h"
#include "game/saved/SavedKeys.h"
#include "game/text/Texts.h"

namespace ob::game {

void MainMenuPlayButton::onCreate() {
    registerInstance(this);
}

void MainMenuPlayButton::onStart() {
    text = gameObject().getComponentInChildren<Text>();
    if (const UiRect* rect = text ? text->gameObject().getComponent<UiRect>() : nullptr)
        labelBesideIcon_ = rect->anchoredPosition();
    button_ = gameObject().getComponent<Button>();
    AdManager = MainMenuADSManager::Instance;
    readTexts();
    // The state is worked out for the planet the menu opens on, so a locked one there asks for
    // the advertisement instead of being played without an unlock.
    if (selectedPlanet) ChangeSelectedPlanet(selectedPlanet);
}

void MainMenuPlayButton::readTexts() {
    textsLanguage_ = SystemLanguage::current();
    playText = Texts::get(TextId::MenuPlay, textsLanguage_);
    completedText = Texts::get(TextId::MenuCompleted, textsLanguage_);
    watchAdText = Texts::get(TextId::MenuWatchAd, textsLanguage_);
}

// A language picked in the settings shows at once, in the state the button is in.
void MainMenuPlayButton::onFrame() {
    if (SystemLanguage::current() == textsLanguage_) return;
    readTexts();
    if (selectedPlanet) showLabel();
}

void MainMenuPlayButton::showLabel() {
    const bool locked = !completed && !unlocked;
    if (text) text->setText(completed ? completedText : locked ? watchAdText : playText);
    if (lockedIcon) lockedIcon->setActive(locked);
    if (doneIcon) doneIcon->setActive(completed);
    if (button_) button_->done = completed;
    const bool besideIcon = (locked && lockedIcon) || (completed && doneIcon);
    if (UiRect* rect = text ? text->gameObject().getComponent<UiRect>() : nullptr)
        rect->setAnchoredPosition(besideIcon ? labelBesideIcon_ : Vector2(0, labelBesideIcon_.y));
}

void MainMenuPlayButton::ChangeSelectedPlanet(DummyPlanet* planet) {
    selectedPlanet = planet;
    if (!planet) return;
    if (planet->progressPercent == 1) {
        completed = true;
        showLabel();
        return;
    }
    completed = false;
    unlocked = planet->Unlocked;
    showLabel();
}

void MainMenuPlayButton::ButtonClick() {
    if (completed || !selectedPlanet) return;
    if (unlocked) {
        save(keys::planetToLoad, selectedPlanet->gameObject().name());
        if (SceneTransition::Instance) SceneTransition::Instance->LoadScene();
        gameObject().setActive(false);
        return;
    }
    if (AdManager) AdManager->ShowRewardedAd(selectedPlanet->GetUnlockTag(), selectedPlanet);
}

} // namespace ob::game
