// The game's access point for opening web addresses: only http and https addresses reach the
// platform; anything else (files, custom schemes, scripts) is refused with a warning.
#pragma once

#include <string_view>

namespace ob {

class UrlOpener;

class WebAddress {
public:
    // Not owned; it must outlive its use here. Null returns to a recording opener kept for the
    // run, which opens nothing outside the game.
    static void setOpener(UrlOpener* opener);
    static UrlOpener& opener();

    // Whether the address is an http or https address with a host.
    static bool acceptable(std::string_view address);
    // Hands an acceptable address to the opener; returns whether it was opened.
    static bool open(std::string_view address);

private:
    static inline UrlOpener* opener_ = nullptr;
};

} // namespace ob
