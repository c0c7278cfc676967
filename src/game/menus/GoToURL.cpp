/*
 * Hooks the opening of a web address to the Button on the same object, if there is one.
 */
#include "game/menus/GoToURL.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/url/WebAddress.h"

namespace ob::game {

void GoToURL::onStart() {
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { GoTo(); });
}

void GoToURL::GoTo() {
    WebAddress::open(tuning.URL);
}

} // namespace ob::game
