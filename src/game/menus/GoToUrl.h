// A button that opens a web address set in the scene (http and https only).
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace ob::game {

class GoToUrl : public Component {
public:
    struct Tuning {
        std::string url; // the address it opens: http or https, anything else is refused
    };
    Tuning tuning;

    void onStart() override;

    void openUrl();
};

} // namespace ob::game
