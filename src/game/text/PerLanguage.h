// One value for each language the game is written in, indexed by Language: a label's texts, a
// reminder's title. A new language takes its place here by its enum value alone.
#pragma once

#include "platform/language/SystemLanguage.h"

#include <array>
#include <cstddef>

namespace ob::game {

template <class T> class PerLanguage {
public:
    // Built from valueFor(language), for each language in turn.
    template <class ValueFor> static PerLanguage from(ValueFor&& valueFor) {
        PerLanguage made;
        for (Language language : gameLanguages())
            made[language] = valueFor(language);
        return made;
    }

    // The value of a language the game is written in; Other, which it is not, has English's.
    T& operator[](Language language) { return values_[indexOf(language)]; }
    const T& operator[](Language language) const { return values_[indexOf(language)]; }
    // The value of a language the game is written in; null for Other.
    const T* find(Language language) const {
        const auto index = static_cast<std::size_t>(language);
        return index < kLanguageCount ? &values_[index] : nullptr;
    }

private:
    static std::size_t indexOf(Language language) {
        const auto index = static_cast<std::size_t>(language);
        return index < kLanguageCount ? index : static_cast<std::size_t>(Language::English);
    }

    std::array<T, kLanguageCount> values_{};
};

} // namespace ob::game
