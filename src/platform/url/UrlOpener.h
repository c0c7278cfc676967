// Opens a web address in the device's browser. Implementations receive only addresses that
// WebAddress::open has already checked.
#pragma once

#include <string_view>

namespace ob {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns false when the platform could not hand the address over.
    virtual bool open(std::string_view address) = 0;
};

} // namespace ob
