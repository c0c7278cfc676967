// The in-game button back to the planet menu; it exists only once the first planet is complete.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class GoToMainMenu : public Component {
public:
    void onStart() override;

    void changeScene();
};

} // namespace ob::game
