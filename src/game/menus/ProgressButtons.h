// The settings' export and import buttons: each asks the platform's progress transfer, and a
// line under them says what became of it, in the player's language.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"
#include "platform/prefs/ProgressTransfer.h"

#include <memory>
#include <optional>

namespace ob {
class Text;
}

namespace ob::game {

class ProgressButtons : public Component {
public:
    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        Text* status = nullptr; // the line under the buttons that says what became of the last press
    };
    Wiring wiring;

    void onFrame() override;

    void exportProgress();
    void importProgress();

private:
    ProgressTransfer::Done reporter() const;

    // Shared with the transfer's callbacks, which may come after this component is gone.
    // The outcome is kept rather than its words, so that they follow a change of language.
    struct Said {
        bool changed = false;
        std::optional<ProgressTransfer::Result> result;
    };
    std::shared_ptr<Said> said_ = std::make_shared<Said>();
    LanguageWatch language_;
};

} // namespace ob::game
