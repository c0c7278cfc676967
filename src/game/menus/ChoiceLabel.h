// The label of a choice in the settings (a size, a resolution): it shows what `text` says, and
// says it again when the player's language changes, since a choice's name may be a word.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"

#include <functional>
#include <string>

namespace ob {
class Text;
}

namespace ob::game {

class ChoiceLabel : public Component {
public:
    Text* label = nullptr;
    std::function<std::string()> text;

    // Writes the text now (after a change of the choice).
    void show();

    void onFrame() override;

private:
    LanguageWatch language_;
};

} // namespace ob::game
