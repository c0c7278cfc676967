// One row of a language's text table, and each language's table (Texts.cpp lists them in the
// order of Language).
#pragma once

#include "game/text/TextId.h"

#include <span>

namespace ob::game {

struct TextEntry {
    TextId id;
    const char* text;
};

std::span<const TextEntry> englishTexts();
std::span<const TextEntry> spanishTexts();
std::span<const TextEntry> frenchTexts();
std::span<const TextEntry> germanTexts();
std::span<const TextEntry> russianTexts();
std::span<const TextEntry> portugueseTexts();
std::span<const TextEntry> italianTexts();
std::span<const TextEntry> dutchTexts();

} // namespace ob::game
