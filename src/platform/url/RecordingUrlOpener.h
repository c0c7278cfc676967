// The opener of tests, headless and autoplay runs: it keeps every address it was asked to open.
#pragma once

#include "platform/url/UrlOpener.h"

#include <string>
#include <vector>

namespace ob {

class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(std::string_view address) override {
        opened_.emplace_back(address);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    std::vector<std::string> opened_;
};

} // namespace ob
