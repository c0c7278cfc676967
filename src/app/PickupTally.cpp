/*
 * Compares pooled pickups and hint panels with what was remembered from the previous frame and
 * counts the changes. The pool list is looked up once per pooler and shared by the counting in
 * track and the search in wantedHeight. forgetScene has to run between scenes, since the
 * remembered states and the cached pools are keyed by address. It leaves the totals alone, so
 * summary covers the scenes played so far.
 */
#include "app/PickupTally.h"

#include "engine/core/GameObject.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/NuclearBomb.h"
#include "game/powerups/PickupMotion.h"

#include <cstdio>
#include <string_view>

namespace ob::app {

using namespace ob::game;

namespace {
// The position in this list is the kind's index in the counters, so kBarrel, kBomb and the order
// printed by summary must change along with it.
constexpr std::array<std::string_view, PickupTally::kKinds> kTags{
    poolTags::AmmoPowerUp, poolTags::EnergyPowerUp, poolTags::SlowMotionPowerUp, poolTags::HazardBarrel,
    poolTags::NuclearBomb};
constexpr int kBarrel = 3;
constexpr int kBomb = 4;
// A pickup that goes out short of the left edge was collected; one at the edge drifted out.
constexpr float kCollectedAbove = pickupMotion::kLeaveBelowX + 1;
// Pickups further ahead than this are left for later; those the ship has passed are lost.
constexpr float kLookAhead = 45;
constexpr float kBehind = 1.5f;
} // namespace

const std::array<const PoolQueue*, PickupTally::kKinds>&
PickupTally::queues(const ObjectPooler& pooler) const {
    if (queuesOf_ != &pooler) {
        queuesOf_ = &pooler;
        for (std::size_t kind = 0; kind < queues_.size(); ++kind) {
            auto found = pooler.poolsByTag().find(kTags[kind]);
            // A scene without this tag gets null, which forEachCopy skips.
            queues_[kind] = found == pooler.poolsByTag().end() ? nullptr : &found->second;
        }
    }
    return queues_;
}

template <class Visit> void PickupTally::forEachCopy(const ObjectPooler& pooler, Visit visit) const {
    const auto& pools = queues(pooler);
    for (int kind = 0; kind < kKinds; ++kind) {
        const PoolQueue* queue = pools[static_cast<std::size_t>(kind)];
        if (!queue) continue;
        for (std::size_t i = 0; i < queue->size(); ++i)
            visit(kind, *queue->at(i));
    }
}

void PickupTally::forgetScene() {
    // A later scene's pooler may be made where this one was.
    queuesOf_ = nullptr;
    // A later object at the same address would otherwise inherit the old copy's state.
    copies_.clear();
    panelShown_.fill(false);
    poolCopies_ = 0;
}

void PickupTally::track() {
    if (const ObjectPooler* pooler = ObjectPooler::Instance) {
        std::size_t copies = 0;
        for (const auto& [tag, queue] : pooler->poolsByTag())
            copies += queue.size();
        // The first frame of a scene finds 0 here and only sets the baseline; going from 40 copies
        // to 43 later adds 3.
        if (poolCopies_ > 0) poolGrowth_ += static_cast<int>(copies - poolCopies_);
        poolCopies_ = copies;
        forEachCopy(*pooler, [this](int kind, const GameObject& object) {
            // A copy seen for the first time starts as inactive, so one that is already active
            // counts as a drop.
            Copy& seen = copies_[&object];
            const bool active = object.activeSelf();
            const NuclearBomb* bomb = kind == kBomb ? object.getComponent<NuclearBomb>() : nullptr;
            const bool detonated = bomb && bomb->detonating();
            const auto k = static_cast<std::size_t>(kind);
            if (active && !seen.active) ++drops_[k];
            // A bomb counts as collected when it starts to detonate, which is why the test below
            // leaves bombs out.
            if (detonated && !seen.detonated) {
                ++bombs_;
                ++collected_[k];
            }
            // Judged by the position of the frame before, so this must come before seen is
            // updated.
            if (!active && seen.active && kind != kBomb && seen.x > kCollectedAbove) ++collected_[k];
            seen.active = active;
            seen.detonated = detonated;
            seen.x = object.transform().position().x;
        });
    }

    const ObjectsInformation* panels = ObjectsInformation::Instance;
    if (!panels) return;
    for (std::size_t i = 0; i < panels->hintPanels().size() && i < panelShown_.size(); ++i) {
        const bool shown = panels->hintPanels()[i]->visible;
        // Only the change from hidden to shown adds one; a panel that stays open is not counted
        // again.
        panelsShown_ += shown && !panelShown_[i];
        panelShown_[i] = shown;
    }
}

bool PickupTally::wantedHeight(float shipX, float& height) const {
    const ObjectPooler* pooler = ObjectPooler::Instance;
    if (!pooler) return false;
    float nearest = kLookAhead;
    bool found = false;
    forEachCopy(*pooler, [&](int kind, const GameObject& object) {
        if (kind == kBarrel || !object.activeSelf()) return;
        if (const NuclearBomb* bomb = object.getComponent<NuclearBomb>(); bomb && bomb->detonating()) return;
        const Vector3 at = object.transform().position();
        const float ahead = at.x - shipX;
        // The limit shrinks to the nearest pickup so far, and one just passed beats those ahead:
        // distances 20, 5 and -1 end with the height of the one at -1, while -2 would be rejected.
        // Without a match, height is left untouched.
        if (ahead < -kBehind || ahead > nearest) return;
        nearest = ahead;
        height = at.y;
        found = true;
    });
    return found;
}

std::string PickupTally::summary() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "drops %d/%d/%d/%d/%d, collected %d/%d/%d/%d/%d (ammo/energy/slow/barrel/bomb), "
                  "bombs detonated %d, panels shown %d, pools grew %d",
                  drops_[0], drops_[1], drops_[2], drops_[3], drops_[4], collected_[0], collected_[1],
                  collected_[2], collected_[3], collected_[4], bombs_, panelsShown_, poolGrowth_);
    return line;
}

} // namespace ob::app
