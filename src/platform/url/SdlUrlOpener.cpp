/*
 * Hands an address to SDL as a null-terminated copy, since a string_view need not end in one, and
 * logs SDL's reason on failure.
 */
#include "platform/url/SdlUrlOpener.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace ob {

bool SdlUrlOpener::open(std::string_view address) {
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) == 0) return true;
    Log::warning(std::string("SDL could not open the address: ") + SDL_GetError());
    return false;
}

} // namespace ob
