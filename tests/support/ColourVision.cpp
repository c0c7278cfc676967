/*
 * Turns sRGB bytes into linear light, passes that through a 3x3 matrix for the chosen kind of
 * vision, and reduces a colour to single numbers that can be compared. The results chain:
 * linearFromSrgb feeds simulate, its output feeds luminance, and a luminance feeds lightness or
 * contrastRatio, while srgbByte leads back to bytes. The matrices and luminance weights hold for
 * linear values only, so decoding has to come first.
 */
#include "support/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace ob::test {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado et al. 2009, severity 1.0 (rows give the seen red, green and blue).
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
// The rows of all three matrices sum to 1 within rounding (here 0.367322 + 0.860646 - 0.227968 =
// 1), so greys and white come through unchanged.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

float decode(std::uint8_t byte) {
    const float c = static_cast<float>(byte) / 255.f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

LinearRgb apply(const Matrix& m, const LinearRgb& c) {
    // Saturated colours can land outside the range: pure green under protanopia gives red
    // 1.052583, cut to 1, and blue -0.048116, raised to 0.
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.f, 1.f); };
    return {row(0), row(1), row(2)};
}

} // namespace

std::string_view name(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal vision";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "?";
}

LinearRgb linearFromSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {decode(r), decode(g), decode(b)};
}

std::uint8_t srgbByte(float linear) {
    // Clamping first keeps the rounded result within 0..255, so the narrowing cast cannot wrap.
    // Linear 0.5 encodes to about 0.7354 and becomes byte 188.
    const float c = std::clamp(linear, 0.f, 1.f);
    const float encoded = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

LinearRgb simulate(Vision vision, const LinearRgb& colour) {
    switch (vision) {
    case Vision::Normal:
        return colour;
    case Vision::Protanopia:
        return apply(kProtanopia, colour);
    case Vision::Deuteranopia:
        return apply(kDeuteranopia, colour);
    case Vision::Tritanopia:
        return apply(kTritanopia, colour);
    }
    return colour;
}

float luminance(const LinearRgb& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

float lightness(float y) {
    // The cube root and the straight line meet at y = 216/24389, where both give 8, so the curve
    // has no jump.
    return y > 216.f / 24389.f ? 116.f * std::cbrt(y) - 16.f : y * 24389.f / 27.f;
}

float contrastRatio(float a, float b) {
    // Taking max and min makes the order of the arguments irrelevant; 1 against 0 gives 1.05 /
    // 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

} // namespace ob::test
