// Text for a notification body that the server reads as markup: the characters markup gives a
// meaning to are written as entities, so a title like "Fish & <Chips>" shows as written.
#pragma once

#include <string>
#include <string_view>

namespace ob {

std::string escapeNotificationMarkup(std::string_view text);

} // namespace ob
