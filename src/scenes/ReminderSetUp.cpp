/*
 * Puts the notification component on an object of its own in the given scene, then fills in its
 * titles and texts.
 */
#include "scenes/ReminderSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/MobileNotificationManager.h"
#include "game/text/Texts.h"

namespace ob::scenes {

void addReminder(Scene& scene) {
    using game::TextId;
    using game::Texts;
    auto& reminder =
        scene.createObject("MobileNotificationManager").addComponent<game::MobileNotificationManager>();
    // Every language is handed over here, not just the current one.
    reminder.tuning.titles = Texts::inEveryLanguage(TextId::ReminderTitle);
    reminder.tuning.texts = Texts::inEveryLanguage(TextId::ReminderBody);
}

} // namespace ob::scenes
