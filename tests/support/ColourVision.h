// Colour as a viewer with a colour-vision deficiency sees it: the matrices of Machado, Oliveira and
// Fernandes (2009) at full severity, applied to linear RGB; and the lightness measures the look
// tests compare pictures by.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ob::test {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};
inline constexpr std::array<Vision, 3> kDeficiencies{Vision::Protanopia, Vision::Deuteranopia,
                                                     Vision::Tritanopia};

std::string_view name(Vision vision);

// Linear RGB, 0..1.
struct LinearRgb {
    float r = 0, g = 0, b = 0;
};

LinearRgb linearFromSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint8_t srgbByte(float linear);
// The colour as seen with `vision`, clamped to the screen's range.
LinearRgb simulate(Vision vision, const LinearRgb& colour);
// Relative luminance Y, 0..1 (the sRGB primaries' weights).
float luminance(const LinearRgb& colour);
// CIE lightness L*, 0..100: equal steps look equally far apart.
float lightness(float luminance);
// The contrast ratio of two luminances, 1..21, as accessibility guidelines measure it.
float contrastRatio(float a, float b);

} // namespace ob::test
