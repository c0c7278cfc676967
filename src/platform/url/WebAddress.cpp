/*
 * Filters web addresses before they reach the browser. open() runs acceptable() first and passes
 * on only what it approves, to the opener given to setOpener() or, without one, to a recorder that
 * reports success yet opens nothing. A refused address and an opener's failure both return false,
 * each with its own warning.
 */
#include "platform/url/WebAddress.h"

#include "engine/core/Log.h"
#include "platform/url/RecordingUrlOpener.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ob {

namespace {
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // above 0x7f can be, so both sides go through unsigned char.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

void WebAddress::setOpener(UrlOpener* opener) {
    opener_ = opener;
}

UrlOpener& WebAddress::opener() {
    static RecordingUrlOpener fallback;
    return opener_ ? *opener_ : fallback;
}

bool WebAddress::acceptable(std::string_view address) {
    std::string_view rest;
    if (startsWithIgnoringCase(address, "https://"))
        rest = address.substr(8);
    else if (startsWithIgnoringCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // A host must follow, and nothing that a shell or the browser's own parser could read as more
    // than one address.
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`';
    });
    return plain && !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool WebAddress::open(std::string_view address) {
    if (!acceptable(address)) {
        Log::warning("Refused to open \"" + std::string(address) +
                     "\": only http:// and https:// addresses with a host are opened; fix the button's URL.");
        return false;
    }
    if (opener().open(address)) return true;
    Log::warning("The browser could not be asked to open \"" + std::string(address) + "\".");
    return false;
}

} // namespace ob
