// Loading the font and packing its glyphs into the coverage texture, region by region as it grows.
#include "engine/ui/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <system_error>

namespace ob {

// Rasterises a TrueType font into one single-channel texture and keeps each glyph's metrics, in
// ems, with its texture coordinates. The constructor loads the file and packs a preload list;
// glyph() packs further characters when first asked for. When the current region is full, grow()
// doubles the texture's height and packing goes on in the new rows. The stb font info points into
// fontData_, so those bytes must stay in place while font_ is used. Without a usable font, font_
// stays null and the lookups return nothing.
struct FontAtlas::Font {
    stbtt_fontinfo info{};
    stbtt_pack_context pack{};
    bool packing = false;
    float emScale = 0; // ems per font unit
};

namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";

bool isFile(const std::filesystem::path& path) {
    // The overload taking an error code makes an inaccessible path count as no file instead of
    // throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The ranges the game's languages use: Latin-1, Latin Extended-A and -B, Cyrillic, and the
// punctuation of typeset text (dashes, quotes, ellipsis, euro).
void preloadList(const stbtt_fontinfo& info, std::vector<int>& out) {
    static constexpr std::pair<int, int> kRanges[] = {
        {0x20, 0x7E},     {0xA0, 0x24F},    {0x400, 0x4FF},   {0x2010, 0x2027},
        {0x2030, 0x203A}, {0x20AC, 0x20AC}, {0x2122, 0x2122},
    };
    // Both ends of a range are included. Glyph index 0 means the font lacks the character;
    // skipping it here keeps placeholder boxes from taking atlas space.
    for (const auto& [first, last] : kRanges)
        for (int c = first; c <= last; ++c)
            if (stbtt_FindGlyphIndex(&info, c) != 0) out.push_back(c);
}

// Where the font is looked for, in order; then anywhere below the roots.
std::vector<std::filesystem::path> fontFolders() {
    return {
        Resources::assetDirectory() / "fonts",
        "/usr/share/fonts/truetype/dejavu", // Debian, Ubuntu
        "/usr/share/fonts/TTF", // Arch
        "/usr/share/fonts/dejavu", // Fedora, older
        "/usr/share/fonts/dejavu-sans-fonts",
        "/usr/local/share/fonts",
    };
}
constexpr const char* kFontRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

} // namespace

FontAtlas& FontAtlas::shared() {
    static FontAtlas atlas(findDefaultFont());
    return atlas;
}

std::filesystem::path FontAtlas::findDefaultFont() {
    // An override that is not a regular file is passed over, and the search goes on with the
    // folders.
    if (const char* overridden = std::getenv("OB_FONT"); overridden && isFile(overridden)) return overridden;
    for (const auto& folder : fontFolders())
        if (isFile(folder / kFontFile)) return folder / kFontFile;
    for (const char* root : kFontRoots) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(
            root, std::filesystem::directory_options::skip_permission_denied, error);
        // An error while stepping ends the search of this root only; the next root is still tried.
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().filename() == kFontFile) return it->path();
    }
    return {};
}

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) {
    // A single empty texel, so that texture_ is set even when the constructor returns early
    // without a font.
    texture_ = std::make_shared<Texture>(1, 1, Texture::Format::R8, std::vector<std::uint8_t>(1, 0));
    if (fontFile.empty() || !isFile(fontFile)) {
        std::string folders;
        for (const auto& folder : fontFolders())
            folders += folder.string() + ", ";
        Log::error(
            "No font found for interface text: looked for " + std::string(kFontFile) + " in " + folders +
            "and below /usr/share/fonts. Install the fonts-dejavu-core package or set OB_FONT to a TrueType "
            "file; labels stay blank until then.");
        return;
    }
    std::error_code sizeError;
    const auto fileSize = std::filesystem::file_size(fontFile, sizeError);
    if (!sizeError && fileSize > 0) {
        fontData_.resize(static_cast<std::size_t>(fileSize));
        std::ifstream in(fontFile, std::ios::binary);
        // A failed or short read leaves the data empty, which gives offset -1 below and so ends in
        // the same error branch as a malformed file.
        if (!in.read(reinterpret_cast<char*>(fontData_.data()), static_cast<std::streamsize>(fileSize)))
            fontData_.clear();
    }
    auto font = std::make_unique<Font>();
    const int offset = fontData_.empty() ? -1 : stbtt_GetFontOffsetForIndex(fontData_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, fontData_.data(), offset)) {
        Log::error(
            "The font file " + fontFile.string() +
            " could not be read as TrueType; reinstall fonts-dejavu-core or set OB_FONT to another font. "
            "Labels stay blank until then.");
        fontData_.clear();
        return;
    }
    // Scaling one em to one pixel yields ems per font unit: 1/2048 for a font with 2048 units per
    // em. The metrics below are thereby independent of the raster size.
    font->emScale = stbtt_ScaleForMappingEmToPixels(&font->info, 1);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * font->emScale;
    descent_ = static_cast<float>(descent) * font->emScale;
    lineGap_ = static_cast<float>(lineGap) * font->emScale;
    // Assigned only once the font has been initialised, so a non-null font_ means the metrics and
    // lookups can be used.
    font_ = std::move(font);

    height_ = kInitialHeight;
    texture_ = std::make_shared<Texture>(
        kAtlasWidth, height_, Texture::Format::R8,
        std::vector<std::uint8_t>(static_cast<std::size_t>(kAtlasWidth) * static_cast<std::size_t>(height_),
                                  0));
    // Must follow the creation of the texture, because the packer keeps a pointer into its pixels.
    startRegion(0, height_);
    glyphs_.reserve(1024);
    std::vector<int> preload;
    preload.reserve(1024);
    preloadList(font_->info, preload);
    pack(preload.data(), static_cast<int>(preload.size()));
}

FontAtlas::~FontAtlas() {
    if (font_ && font_->packing) stbtt_PackEnd(&font_->pack);
}

// Ends the open packing context, giving up whatever space it had left, and starts one over the
// given rows. stbtt_PackBegin clears the rows it is given, so they must not hold glyphs already
// packed. The packer counts rows from the region's top, and regionTop_ is what pack() adds to get
// atlas rows.
void FontAtlas::startRegion(int firstRow, int rows) {
    if (font_->packing) stbtt_PackEnd(&font_->pack);
    unsigned char* pixels = texture_->editPixels().data() + static_cast<std::size_t>(firstRow) * kAtlasWidth;
    font_->packing = stbtt_PackBegin(&font_->pack, pixels, kAtlasWidth, rows, kAtlasWidth, 1, nullptr) != 0;
    regionTop_ = firstRow;
}

void FontAtlas::grow() {
    const int oldHeight = height_;
    height_ *= 2;
    std::vector<std::uint8_t> pixels(
        static_cast<std::size_t>(kAtlasWidth) * static_cast<std::size_t>(height_), 0);
    std::copy(texture_->pixels().begin(), texture_->pixels().end(), pixels.begin());
    texture_ = std::make_shared<Texture>(kAtlasWidth, height_, Texture::Format::R8, std::move(pixels));
    // Rows keep their place, so only the vertical texture coordinates shrink.
    const float ratio = static_cast<float>(oldHeight) / static_cast<float>(height_);
    // Texture coordinates are fractions of the height: row 256 of 512 is 0.5, and after doubling
    // to 1024 the same row is 0.25.
    for (auto& [codepoint, g] : glyphs_) {
        g.uvMin.y *= ratio;
        g.uvMax.y *= ratio;
    }
    startRegion(oldHeight, height_ - oldHeight);
    // Coordinates copied out before this point no longer fit the new texture; the counter marks
    // that change.
    ++generation_;
}

// Tries the current region first, then once more in the rows added by grow() with just the
// characters left over. Returns true only if all of them found a place.
bool FontAtlas::pack(const int* codepoints, int count) {
    if (!font_ || !font_->packing || count <= 0) return false;
    std::vector<int> pending(codepoints, codepoints + count);
    for (int attempt = 0; attempt < 2 && !pending.empty(); ++attempt) {
        std::vector<stbtt_packedchar> packed(pending.size());
        std::vector<stbrp_rect> rects(pending.size());
        stbtt_pack_range range{};
        // STBTT_POINT_SIZE makes the size apply to the em rather than to ascent minus descent,
        // which is why dividing by kRasterSize below gives ems.
        range.font_size = STBTT_POINT_SIZE(kRasterSize);
        range.array_of_unicode_codepoints = pending.data();
        range.num_chars = static_cast<int>(pending.size());
        range.chardata_for_range = packed.data();
        const int rectCount =
            stbtt_PackFontRangesGatherRects(&font_->pack, &font_->info, &range, 1, rects.data());
        stbtt_PackFontRangesPackRects(&font_->pack, rects.data(), rectCount);
        stbtt_PackFontRangesRenderIntoRects(&font_->pack, &font_->info, &range, 1, rects.data());

        std::vector<int> unplaced;
        // Read anew in each attempt, since grow() changes height_ between them.
        const float width = kAtlasWidth, height = static_cast<float>(height_);
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (!rects[i].was_packed) {
                unplaced.push_back(pending[i]);
                continue;
            }
            const stbtt_packedchar& pc = packed[i];
            Glyph g;
            g.advance = pc.xadvance / kRasterSize;
            // stb measures y downwards from the baseline and glyphs here use y upwards, so the
            // values are negated and top and bottom trade places: offsets -30 to 8 become -8 to 30
            // before the division.
            g.min = {pc.xoff / kRasterSize, -pc.yoff2 / kRasterSize};
            g.max = {pc.xoff2 / kRasterSize, -pc.yoff / kRasterSize};
            const float top = static_cast<float>(pc.y0 + regionTop_),
                        bottom = static_cast<float>(pc.y1 + regionTop_);
            // The lower corner takes the bottom row, so uvMin.y is the larger of the two vertical
            // coordinates.
            g.uvMin = {static_cast<float>(pc.x0) / width, bottom / height};
            g.uvMax = {static_cast<float>(pc.x1) / width, top / height};
            // A space is packed as an empty rectangle: it keeps its advance but has nothing to
            // draw.
            g.visible = pc.x1 > pc.x0 && pc.y1 > pc.y0;
            glyphs_[static_cast<char32_t>(pending[i])] = g;
        }
        // stb wrote through the raw pointer taken in startRegion(), so the texture has to be told
        // of the change.
        texture_->markChanged();
        pending.swap(unplaced);
        // Runs after this round's glyphs are stored, so their coordinates are rescaled with the
        // rest.
        if (!pending.empty()) grow();
    }
    return pending.empty();
}

// Asks the font, not the atlas, so a character can be tested without packing it.
bool FontAtlas::hasGlyph(char32_t codepoint) const {
    return font_ && codepoint <= 0x10FFFF &&
           stbtt_FindGlyphIndex(&font_->info, static_cast<int>(codepoint)) != 0;
}

// Returns null only when there is no font. A character that is missing or cannot be packed gets a
// copy of the question mark's glyph; the question mark itself falls back to an empty glyph, which
// ends the recursion.
const FontAtlas::Glyph* FontAtlas::glyph(char32_t codepoint) {
    if (!font_) return nullptr;
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return &it->second;
    const int c = static_cast<int>(codepoint);
    if (codepoint <= 0x10FFFF && stbtt_FindGlyphIndex(&font_->info, c) != 0 && pack(&c, 1))
        if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return &it->second;
    // Remember the miss, so an unknown character costs one lookup only.
    const Glyph fallback = codepoint == U'?' ? Glyph{} : *glyph(U'?');
    // Stored under its own code point, so grow() rescales this copy together with the original.
    return &(glyphs_[codepoint] = fallback);
}

float FontAtlas::kerning(char32_t left, char32_t right) const {
    if (!font_) return 0;
    // The font gives the adjustment in font units; emScale turns it into ems, matching the glyph
    // advances.
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right))) *
           font_->emScale;
}

} // namespace ob
