/*
 * Writes a label from a callback, and rewrites it when the language changes.
 */
#include "game/menus/ChoiceLabel.h"

#include "engine/ui/Text.h"

namespace ob::game {

void ChoiceLabel::show() {
    if (label && text) label->setText(text());
}

void ChoiceLabel::onFrame() {
    if (language_.changed()) show();
}

} // namespace ob::game
