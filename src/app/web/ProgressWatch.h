// Notices the first kill of a visit: the planets' saved progress rising above what it was when
// the page opened. Reads a few cached keys a frame and builds nothing.
#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace ob::app {

class ProgressWatch : public EngineSystem {
public:
    explicit ProgressWatch(std::function<void()> firstKill);

    void frameEnd() override;

private:
    long total() const;

    std::vector<std::string> keys_;
    long atStart_ = 0;
    std::function<void()> firstKill_;
};

} // namespace ob::app
