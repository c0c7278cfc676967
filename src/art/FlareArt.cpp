// Flare elements are soft fields rather than hard shapes: each falls to exactly zero before the
// picture's edge, so no square outline shows when they are added onto a bright sky.
#include "art/FlareArt.h"

#include "art/MadeOnce.h"
#include "art/SeededRandom.h"
#include "art/SignedDistance.h"
#include "art/SpriteCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace ob::art {

namespace {

// Draws lens-flare pictures by working out one alpha value per pixel from its position, with the
// colour fixed at white. The build method sizes a canvas for the element, lets the switch in draw
// pick the formula and turns the canvas into a texture; the sprite method does this once per
// element and keeps the result. An element's integer value indexes both the name table and the
// sprite cache, so the names must stay in enum order. Formulas may add up to more than 1, because
// the alpha is clamped here at the end.
Color white(float alpha) {
    return {1, 1, 1, std::clamp(alpha, 0.f, 1.f)};
}

// 1 at the centre, 0 from `radius` on, smooth at both ends.
float falloff(float r, float radius) {
    // The clamp matters beyond the radius: a negative t would make the cubic below rise again
    // instead of staying at 0. Halfway out, t is 0.5 and the result is 0.25 * 2 = 0.5.
    const float t = std::clamp(1 - r / radius, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// 1 inside, easing to 0 over the last tenth before the picture's edge.
float edgeFade(float r) {
    // Linear between 0.88 and 0.98, so 0.93 gives 0.5.
    return std::clamp((0.98f - r) / 0.1f, 0.f, 1.f);
}

void draw(FlareElement element, SpriteCanvas& c) {
    switch (element) {
    case FlareElement::Glow:
        c.paint([](const Vector2& p) {
            const float r = glm::length(p);
            // The two weights sum to 1, so the centre is just fully opaque. At r = 0.49 the first
            // falloff is 0.5, squared to 0.25, and the small core has ended, which leaves about
            // 0.21.
            return white(0.85f * std::pow(falloff(r, 0.98f), 2.f) + 0.15f * falloff(r, 0.3f));
        });
        break;
    case FlareElement::Halo:
        c.paint([](const Vector2& p) {
            const float r = glm::length(p);
            // Distance from the ring's middle in units of its width: at r = 0.85 band is 1 and the
            // ring has dropped to 0.85 / e, about 0.31. A bell curve never quite reaches 0, hence
            // the fade at the edge.
            const float band = (r - 0.78f) / 0.07f;
            return white((0.85f * std::exp(-band * band) + 0.08f * falloff(r, 0.8f)) * edgeFade(r));
        });
        break;
    case FlareElement::Streak:
        c.paint([&c](const Vector2& p) {
            const float across = p.y / 0.16f;
            // Falls in a straight line to 0 at 98% of the half width and is squared below, so the
            // ends need no further fade. Only the vertical bell curve does, which is why the fade
            // takes p.y alone.
            const float along = std::clamp(1 - std::abs(p.x) / (c.aspect() * 0.98f), 0.f, 1.f);
            return white(std::exp(-across * across) * along * along * edgeFade(std::abs(p.y)));
        });
        break;
    case FlareElement::Starburst: {
        // Rays of random lengths and widths, fixed by a seed so the picture never changes.
        struct Ray {
            float angle, length, width;
        };
        std::vector<Ray> rays;
        SeededRandom random(0x5354415242ull);
        // Values in a braced list are evaluated left to right, so each ray draws angle, length and
        // width in that order. Reordering or adding draws changes the whole picture even with the
        // same seed.
        for (int i = 0; i < 28; ++i)
            rays.push_back(
                {random.range(0.f, 2 * math::kPi), random.range(0.45f, 0.97f), random.range(0.012f, 0.035f)});
        // Six long rays 60 degrees apart give the star an even frame however the random ones
        // cluster.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * math::kPi / 3 + 0.2f;
            rays.push_back({a, 0.97f, 0.04f});
        }
        c.paint([rays](const Vector2& p) {
            const float r = glm::length(p);
            float a = 0.6f * std::pow(falloff(r, 0.5f), 2.f);
            for (const Ray& ray : rays) {
                const Vector2 dir{std::cos(ray.angle), std::sin(ray.angle)};
                const float along = glm::dot(p, dir);
                // Behind the centre the distance to the ray's line is just as small, so without
                // this test each ray would also appear on the opposite side.
                if (along <= 0) continue;
                // Sideways distance in ray widths. The width grows outwards: at along = 0.97 the
                // ray is 1.97 times as wide as at its root.
                const float across = std::abs(p.x * dir.y - p.y * dir.x) / (ray.width * (1 + along));
                if (across > 3 || along >= ray.length) continue; // adds nothing visible
                a += 0.7f * std::exp(-across * across) * falloff(along, ray.length);
            }
            return white(a * edgeFade(r));
        });
        break;
    }
    case FlareElement::Ghost: {
        const auto hexagon = SignedDistance::regularPolygon({0, 0}, 0.85f, 6, 0);
        c.paint([hexagon](const Vector2& p) {
            const float d = SignedDistance::polygon(p, hexagon);
            // The distance is negative inside, so this runs from 1 at d = -0.015 to 0 at d = 0.015
            // and smooths the outline. On the outline itself inside is 0.5 and edge is 1, giving
            // 0.11 + 0.25 + 0.12 = 0.48, against a flat 0.22 deep inside.
            const float inside = std::clamp(0.5f - d / 0.03f, 0.f, 1.f);
            const float edge = std::exp(-(d / 0.05f) * (d / 0.05f));
            return white(0.22f * inside + 0.5f * edge * inside + 0.12f * edge);
        });
        break;
    }
    }
}

} // namespace

const std::array<FlareElement, FlareArt::kElementCount>& FlareArt::elements() {
    static const std::array<FlareElement, kElementCount> all = {FlareElement::Glow, FlareElement::Halo,
                                                                FlareElement::Streak, FlareElement::Starburst,
                                                                FlareElement::Ghost};
    return all;
}

std::string_view FlareArt::name(FlareElement element) {
    static constexpr std::string_view names[kElementCount] = {"Flare Glow", "Flare Halo", "Flare Streak",
                                                              "Flare Starburst", "Flare Ghost"};
    return names[static_cast<int>(element)];
}

int FlareArt::width(FlareElement element) {
    return element == FlareElement::Glow || element == FlareElement::Ghost ? 128 : 256;
}

int FlareArt::height(FlareElement element) {
    // Tested before falling back to the width, which would otherwise make the streak a 256 by 256
    // square.
    if (element == FlareElement::Streak) return 64;
    return width(element);
}

std::shared_ptr<Texture> FlareArt::build(FlareElement element) {
    SpriteCanvas canvas(width(element), height(element));
    draw(element, canvas);
    return canvas.toTexture();
}

std::shared_ptr<const Sprite> FlareArt::sprite(FlareElement element) {
    static std::shared_ptr<const Sprite> cache[kElementCount];
    auto& slot = cache[static_cast<int>(element)];
    // Only this cached texture is allowed to drop its pixels after upload. Code that wants to read
    // pixels should call build, whose texture is not marked that way.
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(build(element)));
    return slot;
}

} // namespace ob::art
