/*
 * Makes a click on its object's Button open the configured web address; without a Button nothing
 * is hooked up.
 */
#include "game/menus/GoToUrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/url/WebAddress.h"

namespace ob::game {

void GoToUrl::onStart() {
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { openUrl(); });
}

void GoToUrl::openUrl() {
    WebAddress::open(tuning.url);
}

} // namespace ob::game
