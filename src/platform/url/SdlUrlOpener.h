// Opens addresses with the desktop's default browser through SDL.
#pragma once

#include "platform/url/UrlOpener.h"

namespace ob {

class SdlUrlOpener final : public UrlOpener {
public:
    bool open(std::string_view address) override;
};

} // namespace ob
