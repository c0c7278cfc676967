// Glyphs of one TrueType font rasterised into a single-channel coverage texture, added on demand;
// Latin-1, Latin Extended and Cyrillic are packed up front so that the game's eight languages
// never add glyphs during play. Metrics are in ems (multiply by the font size).
#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ob {

class Texture;

class FontAtlas {
public:
    struct Glyph {
        float advance = 0; // ems
        Vector2 min{0, 0}; // quad corners from the pen on the baseline, ems, y up
        Vector2 max{0, 0};
        Vector2 uvMin{0, 0}; // texture coordinates at `min` and `max`
        Vector2 uvMax{0, 0};
        bool visible = false; // false for spaces and glyphs without ink
    };

    // Pixels per em in the texture: large enough for big labels on phone screens.
    static constexpr float kRasterSize = 56;
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kInitialHeight = 1024;

    // DejaVu Sans, loaded on first use (see findDefaultFont).
    static FontAtlas& shared();
    // The first of: $OB_FONT, the asset folder's fonts/DejaVuSans.ttf, the usual system font
    // folders, a search below /usr/share/fonts. Empty when none exists.
    static std::filesystem::path findDefaultFont();

    // Loads `fontFile`; on failure logs what to install and stays empty (text draws nothing).
    explicit FontAtlas(const std::filesystem::path& fontFile);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool loaded() const { return font_ != nullptr; }

    // The glyph of a code point, rasterised now if it is new; code points the font lacks give
    // the glyph of '?'. Null only when no font is loaded.
    const Glyph* glyph(char32_t codepoint);
    // Whether the font draws this code point itself (rather than the '?' that stands in for it).
    bool hasGlyph(char32_t codepoint) const;
    // Extra advance between two glyphs, ems (negative pulls them together).
    float kerning(char32_t left, char32_t right) const;
    float ascent() const { return ascent_; } // ems above the baseline
    float descent() const { return descent_; } // ems below it (negative)
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Changes whenever the texture is replaced by a taller one (texture coordinates change).
    unsigned generation() const { return generation_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Font;

    bool pack(const int* codepoints, int count);
    void grow();
    void startRegion(int firstRow, int rows);

    std::vector<unsigned char> fontData_;
    std::unique_ptr<Font> font_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_;
    int height_ = 0;
    int regionTop_ = 0; // first texture row of the region being packed
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
    unsigned generation_ = 0;
};

} // namespace ob
