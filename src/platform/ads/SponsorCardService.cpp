/*
 * Opens a full-screen card in the active scene as the advertisement and passes its one result to
 * the caller. A show opens a card only after initialize and then load have run. It keeps the
 * caller's options until cardClosed hands back the result, or drops them when the card went
 * without one. Service and card point at each other, so the destructor cuts an open card's way
 * back.
 */
#include "platform/ads/SponsorCardService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "platform/ads/SponsorCard.h"

#include <utility>

namespace ob {

SponsorCardService::~SponsorCardService() {
    if (card_) card_->service_ = nullptr;
}

void SponsorCardService::initialize(std::string_view, bool) {
    initialized_ = true;
}

// A load made before initialize does not count and has to be repeated after it.
void SponsorCardService::load(std::string_view) {
    loaded_ = initialized_;
}

bool SponsorCardService::isReady() const {
    return initialized_ && loaded_ && !card_ && look_;
}

void SponsorCardService::show(std::string_view placement, ShowOptions options) {
    Scene* scene = Engine::current() ? Engine::current()->activeScene() : nullptr;
    if (!isReady() || !scene) {
        if (options.resultCallback) options.resultCallback(ShowResult::Failed);
        return;
    }
    // Built as one copy: every part has its values before the first creation hook runs.
    scene->beginBuild();
    GameObject& root = scene->createObject("SponsorCard");
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.sortOrder = kSortOrder;
    canvas.modal = true;
    // The backdrop covers the whole screen and catches every pointer, so nothing below is hit.
    GameObject& card = scene->createObject("Card", &root.transform());
    card.addComponent<UiRect>().stretch();
    Image& backdrop = card.addComponent<Image>();
    backdrop.color = Color(0.01f, 0.02f, 0.05f, 1);
    backdrop.raycastTarget = true;

    SponsorCardParts parts = look_(*scene, card, placement);
    card_ = &root.addComponent<SponsorCard>(*this, std::move(parts), placement);
    pending_ = std::move(options);
    scene->endBuild();
}

void SponsorCardService::cardClosed(SponsorCard& card, std::optional<ShowResult> result) {
    if (&card != card_) return;
    // Cleared before the callback runs, so that a callback which asks for another card finds the
    // service ready instead of still occupied.
    card_ = nullptr;
    ShowOptions options = std::move(pending_);
    pending_ = {};
    if (result && options.resultCallback) options.resultCallback(*result);
}

} // namespace ob
