// The look of the local sponsor card: the game's own planets still waiting to bloom, each drawn
// from its own surface at its saved progress, with the card's skip and close controls.
#pragma once

#include "platform/ads/SponsorCardService.h"

namespace ob::scenes {

SponsorCardParts buildSponsorCard(Scene& scene, GameObject& card, std::string_view placement);

} // namespace ob::scenes
