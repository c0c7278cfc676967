// One row of a language's text table, and the eight tables themselves.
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
