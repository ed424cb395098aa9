#pragma once
#include <vector>

#include "services/TagProperties.h"

namespace rv::scene {

/// Registers the generated icons and preview clips of the promoted and sibling games
/// ("CrossPromo/Icons/", "CrossPromo/Videos/", "TuvoCade/Icons/" + name) with PromoMedia.
void RegisterPromoMedia();

/// The sibling-games panel's badge styles, by tag: 1 new, 2 hot, 3 coming soon, 4 free.
std::vector<TagProperties> BadgeStyles();

}  // namespace rv::scene
