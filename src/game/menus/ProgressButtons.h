// The settings' export and import buttons: each asks the platform's progress transfer, and a
// line under them says what became of it, in the player's language.
#pragma once

#include "engine/core/Component.h"
#include "platform/prefs/ProgressTransfer.h"

#include <memory>
#include <string>

namespace ob {
class Text;
}

namespace ob::game {

class ProgressButtons : public Component {
public:
    Text* status = nullptr;

    void onFrame() override;

    void Export();
    void Import();

private:
    ProgressTransfer::Done reporter() const;

    // Shared with the transfer's callbacks, which may come after this component is gone.
    struct Said {
        bool changed = false;
        std::string text;
    };
    std::shared_ptr<Said> said_ = std::make_shared<Said>();
};

} // namespace ob::game
