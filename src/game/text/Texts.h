// The one look-up of the game's texts: a text id in one of the game's languages.
#pragma once

#include "game/text/PerLanguage.h"
#include "game/text/TextEntry.h"
#include "game/text/TextId.h"
#include "platform/language/SystemLanguage.h"

#include <span>
#include <string>

namespace ob::game {

class Texts {
public:
    // The text in that language; English for any other language and for a text a table lacks.
    static const char* get(TextId id, Language language);
    // The text in the language the player reads (the device's, or the one chosen in settings).
    static const char* get(TextId id) { return get(id, SystemLanguage::current()); }
    // The text in the player's language with its "{n}" replaced by `number`, written into `out`
    // (whose storage is reused, so a figure redrawn each frame allocates nothing).
    static void withNumber(TextId id, int number, std::string& out);
    // Whether that language's own table has the text (English fallbacks do not count).
    static bool has(TextId id, Language language);
    // The text in every language, for a label that follows the player's language as it changes.
    static PerLanguage<std::string> inEveryLanguage(TextId id);
    // A language's own table (Texts<Language>.cpp); empty for Other.
    static std::span<const TextEntry> table(Language language);
};

} // namespace ob::game
