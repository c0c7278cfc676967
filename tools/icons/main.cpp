// ob-icons: writes the application's icon as PNG files at build time, from the game's own art:
//   ob-icons --output DIR --id APPLICATION_ID [--source FILE]
// writes DIR/<id>-<size>.png for every size of the desktop's icon theme and of the web page, and
// DIR/<id>-maskable-512.png for launchers that cut icons to their own shape. With --source it also
// writes the window's icon as a C++ source, so the game shows the same picture without reading it.
#include "art/AppIcon.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stb_image_write.h>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The icon theme's sizes (16 to 512), the home-screen icon of iPhones (180) and the web
// manifest's (192).
constexpr int kSizes[] = {16, 32, 48, 64, 128, 180, 192, 256, 512};
constexpr int kMaskableSize = 512;
constexpr int kWindowIconSize = 64; // as WindowIcon.h says

bool writePng(const std::filesystem::path& file, int size, const std::vector<std::uint8_t>& pixels) {
    if (stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) return true;
    std::fprintf(stderr, "ob-icons: could not write %s\n", file.c_str());
    return false;
}

bool writeSource(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> pixels = ob::art::AppIcon::render(kWindowIconSize);
    std::ofstream out(file);
    out << "// Written by ob-icons at build time: the window's icon, straight RGBA rows from the top.\n"
           "#include \"app/WindowIcon.h\"\n\nnamespace ob::app {\n\nnamespace {\n"
           "constexpr std::uint8_t kPixels[] = {";
    for (std::size_t i = 0; i < pixels.size(); ++i)
        out << (i % 24 ? "" : "\n    ") << int{pixels[i]} << ',';
    out << "\n};\n} // namespace\n\n"
           "std::span<const std::uint8_t> windowIconPixels() { return kPixels; }\n\n} // namespace ob::app\n";
    out.close();
    if (out) return true;
    std::fprintf(stderr, "ob-icons: could not write %s\n", file.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path output, source;
    std::string id;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--output") == 0) output = argv[i + 1];
        if (std::strcmp(argv[i], "--id") == 0) id = argv[i + 1];
        if (std::strcmp(argv[i], "--source") == 0) source = argv[i + 1];
    }
    if (output.empty() || id.empty()) {
        std::fputs("usage: ob-icons --output DIR --id APPLICATION_ID [--source FILE]\n", stderr);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (error) {
        std::fprintf(stderr, "ob-icons: cannot make %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }
    for (const int size : kSizes)
        if (!writePng(output / (id + "-" + std::to_string(size) + ".png"), size,
                      ob::art::AppIcon::render(size)))
            return 1;
    const auto maskable = output / (id + "-maskable-" + std::to_string(kMaskableSize) + ".png");
    if (!writePng(maskable, kMaskableSize, ob::art::AppIcon::renderMaskable(kMaskableSize))) return 1;
    return source.empty() || writeSource(source) ? 0 : 1;
}
