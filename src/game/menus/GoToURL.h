// A button that opens a web address set in the scene (http and https only).
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace ob::game {

class GoToURL : public Component {
public:
    std::string URL;

    void onStart() override;

    void GoTo();
};

} // namespace ob::game
