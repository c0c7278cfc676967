/*
 * Reports each language change once; the empty seen_ makes the first call true.
 */
#include "game/text/LanguageWatch.h"

namespace ob::game {

bool LanguageWatch::changed() {
    const Language language = SystemLanguage::current();
    if (seen_ == language) return false;
    seen_ = language;
    return true;
}

} // namespace ob::game
