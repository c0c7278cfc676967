// The registry of live post-processing components; the first one graded the frame.
#include "engine/render/PostProcessing.h"

#include <algorithm>
#include <vector>

namespace ob {

namespace {
std::vector<PostProcessing*>& livePostProcessing() {
    static std::vector<PostProcessing*> list;
    return list;
}
} // namespace

PostProcessing* PostProcessing::active() {
    for (PostProcessing* p : livePostProcessing())
        if (!p->isBeingDestroyed()) return p;
    return nullptr;
}

void PostProcessing::onEnable() {
    livePostProcessing().push_back(this);
}

void PostProcessing::onDisable() {
    auto& list = livePostProcessing();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace ob
