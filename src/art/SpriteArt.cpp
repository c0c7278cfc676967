// The interface pictures, each a few signed-distance shapes. Sizes are chosen for phone screens
// at high pixel density: icons 128 pixels, the joystick base 256.
#include "art/SpriteArt.h"

#include "art/MadeOnce.h"
#include "art/SignedDistance.h"
#include "art/SpriteCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ob::art {

namespace {

using SD = SignedDistance;
using Field = SpriteCanvas::Field;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBadge{0.07f, 0.09f, 0.18f, 0.92f};
constexpr Color kBrass{0.98f, 0.76f, 0.32f, 1};
constexpr Color kBrassDark{0.72f, 0.5f, 0.18f, 1};
constexpr Color kCopper{0.9f, 0.45f, 0.24f, 1};
constexpr Color kCyan{0.35f, 0.92f, 1.0f, 1};
constexpr Color kYellow{1.0f, 0.85f, 0.2f, 1};
constexpr Color kToxic{0.45f, 0.9f, 0.2f, 1};
constexpr Color kDark{0.1f, 0.11f, 0.14f, 1};
constexpr Color kRed{0.95f, 0.3f, 0.22f, 1};
// The gauge sprite bakes this count into its picture, so whatever shows a part of that sprite has
// to divide by the same number.
constexpr int kMagazine = 30; // rounds in the ship's magazine

Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// Distances are negative inside a shape, so subtracting the radius moves the outline outward by
// that much and turns sharp corners into arcs. The shape grows: a triangle corner at y 0.5 rounded
// by 0.1 reaches up to 0.6.
float rounded(float distance, float radius) {
    return distance - radius;
}

// Three blades around a centre, the radiation sign.
float trefoil(const Vector2& p, const Vector2& center, float inner, float outer) {
    // The shape is the overlap of a flat ring between inner and outer and a repeating 60 degree
    // wedge, hence the larger of the two distances at the end.
    const Vector2 d = p - center;
    const float r = glm::length(d);
    const float annulus = std::max(inner - r, r - outer);
    // Turning by 90 degrees puts one blade straight up; the others follow 120 degrees apart.
    float a = std::atan2(d.y, d.x) * math::kRadToDeg - 90.f;
    // The added 720 keeps the value positive before fmod, which would otherwise return a negative
    // remainder. The raw angle lies between -270 and 90, so the sum lies between 510 and 870.
    // Straight up gives 780, remainder 60, result 0, the middle of a blade.
    a = std::fmod(a + 60.f + 720.f, 120.f) - 60.f; // -60..60 around the nearest blade's middle
    // A blade reaches 30 degrees to each side of its middle. Multiplying the excess angle in
    // radians by r gives an arc length, in the same unit as the ring's distance: 45 degrees at r
    // 0.2 is about 0.05 outside.
    const float sector = (std::abs(a) - 30.f) * math::kDegToRad * std::max(r, 0.05f);
    return std::max(annulus, sector);
}

// The base is the middle of the bullet's bottom edge, not its centre. The casing takes the lower
// 60 percent of the height and the pointed tip the upper 40, and the two share the shoulder line
// so that no gap opens between them.
float bullet(const Vector2& p, const Vector2& base, float halfWidth, float height) {
    const float casing =
        SD::box(p, base + Vector2{0, height * 0.3f}, {halfWidth, height * 0.3f}, halfWidth * 0.2f);
    const Vector2 shoulder = base + Vector2{0, height * 0.6f};
    const float tip = SD::polygon(p, {shoulder + Vector2{-halfWidth, 0}, shoulder + Vector2{halfWidth, 0},
                                      shoulder + Vector2{halfWidth * 0.55f, height * 0.28f},
                                      shoulder + Vector2{0, height * 0.4f},
                                      shoulder + Vector2{-halfWidth * 0.55f, height * 0.28f}});
    return SD::unite(casing, tip);
}

void paintBullet(SpriteCanvas& c, const Vector2& base, float halfWidth, float height) {
    // This has to match the shoulder in bullet(), since the colour changes from brass to copper at
    // this height. With base y -0.78 and height 1.56 it lies at 0.156.
    const Vector2 shoulder = base + Vector2{0, height * 0.6f};
    // Everything below lies within the rim's width and the tip's height.
    const ShapeArea area{base - Vector2{halfWidth * 1.04f, 0}, base + Vector2{halfWidth * 1.04f, height}};
    c.fill([&](const Vector2& p) { return bullet(p, base, halfWidth, height); },
           [&](const Vector2& p) { return p.y > shoulder.y ? kCopper : kBrass; }, area);
    // The rim is painted over the casing's foot. It covers the lowest tenth of the height and
    // stands out 4 percent past the casing on each side, which is the width that the area above
    // allows for.
    c.fill(
        [&](const Vector2& p) {
            return SD::box(p, base + Vector2{0, height * 0.05f}, {halfWidth * 1.04f, height * 0.05f}, 0.01f);
        },
        kBrassDark, area);
    // A highlight down one side makes the casing read as round.
    c.fill(
        [&](const Vector2& p) {
            return SD::box(p, base + Vector2{-halfWidth * 0.45f, height * 0.35f},
                           {halfWidth * 0.14f, height * 0.22f}, halfWidth * 0.1f);
        },
        withAlpha(kWhite, 0.45f), area);
}

// Returns the lightning bolt's corners in order around its outline. They are scaled about the
// origin first and moved to the given place afterwards, so the position is not scaled. At scale
// 1.35 the bolt spans y from -0.675 to 0.675.
std::vector<Vector2> boltOutline(float scale, const Vector2& at) {
    std::vector<Vector2> corners = {{0.12f, 0.5f},   {-0.22f, 0.02f}, {-0.02f, 0.02f},
                                    {-0.14f, -0.5f}, {0.24f, 0.06f},  {0.03f, 0.06f}};
    for (Vector2& v : corners)
        v = at + v * scale;
    return corners;
}

// The round badge behind each power-up icon: dark fill, coloured rim.
void badge(SpriteCanvas& c, const Color& rim) {
    c.fill([](const Vector2& p) { return SD::circle(p, {0, 0}, 0.94f); }, kBadge);
    // The rim spans radius 0.80 to 0.94 and so ends exactly at the edge of the dark fill. An icon
    // drawn on the badge has to stay within 0.80 of the centre to keep clear of the rim.
    c.fill([](const Vector2& p) { return SD::ring(p, {0, 0}, 0.87f, 0.07f); }, rim);
}

Field heartShape() {
    // Two circles and the tangents from the bottom point to them.
    const Vector2 left{-0.34f, 0.22f}, right{0.34f, 0.22f};
    const float r = 0.4f;
    const Vector2 bottom{0, -0.82f};
    // The tangent point is found from the right triangle of bottom point, circle centre and
    // touching point: turn the direction to the centre by asin(r / d) and walk sqrt(d * d - r * r)
    // along it. For the right circle d is about 1.094, the turn 21.4 degrees and the walk 1.018,
    // which lands near (0.65, -0.03). The bottom point must lie outside the circles, or asin has
    // no answer.
    auto tangent = [&](const Vector2& center, float side) {
        const Vector2 toCenter = center - bottom;
        const float d = glm::length(toCenter);
        const float along = std::sqrt(std::max(0.f, d * d - r * r));
        const float a = std::asin(r / d) * side;
        const Vector2 dir = toCenter / d;
        const Vector2 turned{dir.x * std::cos(a) - dir.y * std::sin(a),
                             dir.x * std::sin(a) + dir.y * std::cos(a)};
        return bottom + turned * along;
    };
    // A negative side turns clockwise, to the outer flank of the right circle; the left one
    // mirrors it. Swapped signs would pick the inner tangents and leave the flanks hollow.
    const Vector2 rightTangent = tangent(right, -1), leftTangent = tangent(left, 1);
    // The field outlives this function, so it captures its points by value.
    return [=](const Vector2& p) {
        // The kite's upper corner at y 0.3 lies inside the overlap of both circles, which spans
        // about 0.01 to 0.43 on the middle line. It therefore closes the middle of the heart
        // without filling the notch at the top.
        const float kite = SD::polygon(p, {bottom, rightTangent, {0, 0.3f}, leftTangent});
        return SD::unite(kite, SD::unite(SD::circle(p, left, r), SD::circle(p, right, r)));
    };
}

// Signed horizontal distance from a zigzag crack running down the heart, positive to its right.
float besideCrack(const Vector2& p) {
    // The points must run strictly downward, because the search below takes the first segment
    // whose lower end is at or under p and divides by the segment's height. The first and last
    // points extend straight up and down, so each height has an answer.
    static const Vector2 crack[] = {{0, 0.4f},        {-0.1f, 0.14f}, {0.09f, -0.1f},
                                    {-0.07f, -0.36f}, {0.05f, -0.6f}, {0, -0.95f}};
    if (p.y >= crack[0].y) return p.x - crack[0].x;
    for (std::size_t i = 0; i + 1 < std::size(crack); ++i)
        if (p.y >= crack[i + 1].y) {
            // Both differences are negative, so t runs from 0 at the upper end to 1 at the lower.
            // For p (0, 0.02) in the second segment t is 0.5, the crack lies at x -0.005 and the
            // result is 0.005, just to its right.
            const float t = (p.y - crack[i].y) / (crack[i + 1].y - crack[i].y);
            return p.x - (crack[i].x + (crack[i + 1].x - crack[i].x) * t);
        }
    return p.x - crack[std::size(crack) - 1].x;
}

// The planet menu's icons: arrows of their own (not the music's skip signs), the tick of a done
// button and the opened padlock of an unlocked planet.
void menuArrow(SpriteCanvas& c, float direction) {
    c.fill(
        [direction](const Vector2& point) {
            // The arrow is drawn pointing right; a direction of -1 mirrors the sample point in x
            // and so turns it left. Both strokes share the point (0.34, 0), where their round ends
            // merge into the tip.
            const Vector2 p{point.x * direction, point.y};
            return SD::unite(SD::segment(p, {-0.22f, 0.62f}, {0.34f, 0}, 0.15f),
                             SD::segment(p, {0.34f, 0}, {-0.22f, -0.62f}, 0.15f));
        },
        kWhite);
}

void check(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            return SD::unite(SD::segment(p, {-0.62f, 0.02f}, {-0.2f, -0.44f}, 0.13f),
                             SD::segment(p, {-0.2f, -0.44f}, {0.64f, 0.5f}, 0.13f));
        },
        kWhite);
}

// Shared by the closed and the open lock. The body's top edge is at y 0.12, so a shackle leg has
// to reach below that to look attached. The keyhole is cut out, not painted, and lets the
// background show through.
float padlockBody(const Vector2& p) {
    const float body = SD::box(p, {0, -0.3f}, {0.52f, 0.42f}, 0.1f);
    const float keyhole = SD::unite(SD::circle(p, {0, -0.2f}, 0.1f), SD::box(p, {0, -0.38f}, {0.04f, 0.14f}));
    return SD::cut(body, keyhole);
}

// Backgrounds the interface tints: the round button face, the panel and a plain square.

void buttonFace(SpriteCanvas& c) {
    c.fill([](const Vector2& p) { return SD::circle(p, {0, 0}, 0.95f); }, Color{0.74f, 0.76f, 0.82f, 1});
    // The smaller disc leaves a darker rim 0.08 wide. Its grey rises from 0.86 at y -1 to full
    // white at y 1, so the button seems lit from above and still takes a tint well.
    c.fill(
        [](const Vector2& p) {
            return SD::circle(p, {0, 0}, 0.87f);
        },
        [](const Vector2& p) {
            const float t = (p.y + 1) * 0.5f;
            const float g = 0.86f + 0.14f * t;
            return Color{g, g, g, 1};
        });
    // The circle sits 0.03 above the centre, so the line runs 0.06 from the face's edge at the top
    // and 0.12 at the bottom.
    c.stroke(
        [](const Vector2& p) {
            return SD::circle(p, {0, 0.03f}, 0.78f);
        },
        0.025f, withAlpha(kWhite, 0.6f));
}

void panel(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            return SD::box(p, {0, 0}, {0.97f, 0.97f}, 0.22f);
        },
        Color{0.76f, 0.78f, 0.84f, 1});
    c.fill([](const Vector2& p) { return SD::box(p, {0, 0}, {0.91f, 0.91f}, 0.17f); }, kWhite);
}

void whiteSquare(SpriteCanvas& c) {
    // A constant negative distance puts each point inside, so the whole canvas is filled to its
    // border with no edge to soften.
    c.fill([](const Vector2&) { return -1.f; }, kWhite);
}

// The play controls: the fire and laser buttons, the joystick and the magazine gauge.

void fireIcon(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            float d = SD::ring(p, {0, 0}, 0.56f, 0.065f);
            // Each tick crosses the ring, from 0.26 to 0.86 out from the centre. Its round inner
            // end reaches in to 0.195, which leaves a gap around the dot of radius 0.1.
            d = SD::unite(d, SD::segment(p, {0, 0.26f}, {0, 0.86f}, 0.065f));
            d = SD::unite(d, SD::segment(p, {0, -0.26f}, {0, -0.86f}, 0.065f));
            d = SD::unite(d, SD::segment(p, {0.26f, 0}, {0.86f, 0}, 0.065f));
            d = SD::unite(d, SD::segment(p, {-0.26f, 0}, {-0.86f, 0}, 0.065f));
            return SD::unite(d, SD::circle(p, {0, 0}, 0.1f));
        },
        kWhite);
}

void laserIcon(SpriteCanvas& c) {
    // The glow comes first so that the solid beam covers its middle. With radius 0 the segment
    // gives the plain distance to the beam's centre line: alpha is 0.45 on the line, about 0.17 at
    // distance 0.16 and below 0.01 at 0.32.
    c.paint([](const Vector2& p) {
        const float d = SD::segment(p, {-0.6f, -0.6f}, {0.5f, 0.5f}, 0);
        return withAlpha(kWhite, 0.45f * std::exp(-(d / 0.16f) * (d / 0.16f)));
    });
    c.fill([](const Vector2& p) { return SD::segment(p, {-0.6f, -0.6f}, {0.5f, 0.5f}, 0.075f); }, kWhite);
    c.fill(
        [](const Vector2& p) {
            // Boxes stand upright in their own frame, so the sample point is turned about the
            // box's centre instead of the box itself. The same trick serves the gear's teeth and
            // the broken heart.
            return SD::box(SD::rotate(p, {-0.62f, -0.62f}, 45), {-0.62f, -0.62f}, {0.14f, 0.2f}, 0.04f);
        },
        kWhite);
    c.fill(
        [](const Vector2& p) {
            // The four-pointed flash is centred on the beam's far end, so moving that end means
            // moving the star with it.
            return SD::polygon(p, SD::star({0.5f, 0.5f}, 0.4f, 0.09f, 4, 0));
        },
        kWhite);
}

void joystickBase(SpriteCanvas& c) {
    c.fill([](const Vector2& p) { return SD::circle(p, {0, 0}, 0.95f); }, withAlpha(kWhite, 0.18f));
    c.fill([](const Vector2& p) { return SD::ring(p, {0, 0}, 0.92f, 0.03f); }, withAlpha(kWhite, 0.85f));
    c.fill([](const Vector2& p) { return SD::ring(p, {0, 0}, 0.52f, 0.012f); }, withAlpha(kWhite, 0.3f));
    c.fill(
        [](const Vector2& p) {
            // A huge start value is neutral for unite: the first shape replaces it. The loop then
            // adds one chevron pointing up and its mirror image pointing down, both between the
            // inner and the outer ring.
            float d = 1e9f;
            for (float s : {1.f, -1.f}) {
                d = SD::unite(d, SD::segment(p, {-0.13f, 0.64f * s}, {0, 0.77f * s}, 0.035f));
                d = SD::unite(d, SD::segment(p, {0.13f, 0.64f * s}, {0, 0.77f * s}, 0.035f));
            }
            return d;
        },
        withAlpha(kWhite, 0.8f));
}

void joystickKnob(SpriteCanvas& c) {
    c.fill([](const Vector2& p) { return SD::circle(p, {0, 0}, 0.93f); }, Color{0.72f, 0.75f, 0.82f, 1});
    c.fill(
        [](const Vector2& p) {
            return SD::circle(p, {0, 0}, 0.84f);
        },
        [](const Vector2& p) {
            // Brightness falls with distance from a point at the upper left, from 1 there to 0.856
            // at 1.2 and beyond, which makes the flat disc look domed.
            const float g = 1 - 0.12f * std::clamp(glm::length(p - Vector2{-0.3f, 0.35f}), 0.f, 1.2f);
            return Color{g, g, g, 1};
        });
}

// One bullet per round of the magazine, each in its own thirtieth of the width, so a
// horizontal fill of k / 30 shows exactly k whole bullets.
void bulletGauge(SpriteCanvas& c) {
    for (int i = 0; i < kMagazine; ++i) {
        // The canvas runs from -aspect to aspect in x. At 512 by 64 the aspect is 8, so a cell is
        // 0.533 wide and a bullet with its rim 0.333, centred in it. The cut of a partial fill
        // thus falls into the gap of about 0.2 between two bullets.
        const float cell = 2 * c.aspect() / kMagazine;
        paintBullet(c, {-c.aspect() + cell * (static_cast<float>(i) + 0.5f), -0.78f}, cell * 0.3f, 1.56f);
    }
}

// Lives: a heart, and a heart lost.

void fullHeart(SpriteCanvas& c) {
    const Field heart = heartShape();
    c.fill(heart, [](const Vector2& p) {
        // The factor is about 0.04 at the bottom point and 0.84 at the top of the lobes, so the
        // heart stays between the two colours and lightens upward.
        return math::lerp(Color{0.75f, 0.08f, 0.2f, 1}, Color{1.0f, 0.36f, 0.44f, 1}, (p.y + 0.9f) * 0.55f);
    });
    c.fill([](const Vector2& p) { return SD::circle(p, {-0.34f, 0.32f}, 0.13f); }, withAlpha(kWhite, 0.55f));
}

void brokenHeart(SpriteCanvas& c) {
    const Field heart = heartShape();
    const auto colour = [](const Vector2& p) {
        return math::lerp(Color{0.62f, 0.06f, 0.16f, 1}, Color{0.95f, 0.3f, 0.38f, 1}, (p.y + 0.9f) * 0.55f);
    };
    // Each half is the heart on its side of the crack, pushed out and tipped away from it.
    for (float side : {-1.f, 1.f}) {
        const Vector2 shift{0.07f * side, -0.02f};
        const float tip = -7.f * side;
        const Field half = [=](const Vector2& p) {
            // Sampling applies the inverse of the movement: the shift is taken off first, then the
            // turn about a point just under the heart. Since the crack is measured at the same q,
            // the torn edge moves with its half.
            const Vector2 q = SD::rotate(p - shift, {0, -0.85f}, tip);
            // Scaling the point by 1.08 shrinks the heart, and dividing the result keeps distances
            // true to the canvas. The notch comes down to y 0.4, where the crack begins. The added
            // 0.025 trims each half back from the crack, so with the shifts of 0.07 the gap is
            // about 0.19 wide before the tipping widens it upward.
            return SD::intersect(heart(q * 1.08f) / 1.08f, -side * besideCrack(q) + 0.025f);
        };
        // The colour is taken at the canvas point, not at q, so the shading runs level across both
        // halves although they are tipped.
        c.fill(half, colour);
    }
    c.fill([](const Vector2& p) { return SD::circle(p, {-0.44f, 0.3f}, 0.11f); }, withAlpha(kWhite, 0.5f));
}

// Power-up icons, each on its badge.

void slowMotionIcon(SpriteCanvas& c) {
    badge(c, kCyan);
    c.fill([](const Vector2& p) { return SD::ring(p, {0, 0}, 0.6f, 0.055f); }, kCyan);
    c.fill(
        [](const Vector2& p) {
            float d = 1e9f;
            for (int i = 0; i < 12; ++i) {
                const float a = 30.f * static_cast<float>(i) * math::kDegToRad;
                // Marks stand every 30 degrees; those whose index divides by 3, at the right, top,
                // left and bottom, are larger. They reach out to 0.495 and stay inside the ring,
                // whose inner edge is at 0.545.
                d = SD::unite(
                    d, SD::circle(p, Vector2{std::cos(a), std::sin(a)} * 0.45f, i % 3 ? 0.025f : 0.045f));
            }
            d = SD::unite(d, SD::segment(p, {0, 0}, {0, 0.38f}, 0.05f));
            d = SD::unite(d, SD::segment(p, {0, 0}, {0.28f, -0.1f}, 0.05f));
            return SD::unite(d, SD::circle(p, {0, 0}, 0.08f));
        },
        kWhite);
}

void ammoIcon(SpriteCanvas& c) {
    badge(c, kBrass);
    // The outer bullets' lower corners lie about 0.74 from the centre, close to the badge's inner
    // edge at 0.80, so there is little room to enlarge or spread them.
    paintBullet(c, {-0.36f, -0.55f}, 0.13f, 0.95f);
    paintBullet(c, {0.36f, -0.55f}, 0.13f, 0.95f);
    paintBullet(c, {0, -0.6f}, 0.15f, 1.15f);
}

void energyIcon(SpriteCanvas& c) {
    badge(c, kYellow);
    c.fill(
        [](const Vector2& p) {
            return rounded(SD::polygon(p, boltOutline(1.35f, {0, 0})), 0.02f);
        },
        [](const Vector2& p) {
            return math::lerp(Color{1, 0.62f, 0.1f, 1}, Color{1, 0.95f, 0.45f, 1}, p.y + 0.5f);
        });
}

void barrelIcon(SpriteCanvas& c) {
    badge(c, kToxic);
    c.fill([](const Vector2& p) { return SD::box(p, {0, 0}, {0.36f, 0.56f}, 0.08f); }, kToxic);
    c.fill(
        [](const Vector2& p) {
            // The bands are 0.02 wider than the barrel on each side, so they stand out from its
            // outline.
            float d = SD::box(p, {0, 0.44f}, {0.38f, 0.05f}, 0.02f);
            d = SD::unite(d, SD::box(p, {0, -0.44f}, {0.38f, 0.05f}, 0.02f));
            return d;
        },
        kDark);
    c.fill([](const Vector2& p) { return SD::circle(p, {0, 0}, 0.26f); }, kYellow);
    c.fill(
        [](const Vector2& p) {
            // The blades begin at radius 0.07 and the dot ends at 0.045, which leaves a thin
            // yellow ring between them. The same proportions return on the bomb.
            return SD::unite(trefoil(p, {0, 0}, 0.07f, 0.22f), SD::circle(p, {0, 0}, 0.045f));
        },
        kDark);
}

void bombIcon(SpriteCanvas& c) {
    badge(c, kRed);
    c.fill(
        [](const Vector2& p) {
            float body = SD::box(p, {0, 0.08f}, {0.3f, 0.5f}, 0.3f);
            // The fins' upper edge at y -0.3 lies inside the body, which ends at -0.42, so tail
            // and body join into one shape.
            const float fins =
                SD::polygon(p, {{-0.34f, -0.62f}, {0.34f, -0.62f}, {0.12f, -0.3f}, {-0.12f, -0.3f}});
            return SD::unite(body, fins);
        },
        Color{0.36f, 0.4f, 0.36f, 1});
    c.fill(
        [](const Vector2& p) {
            // The stripe is the part of the body within 0.2 of its middle height, from y -0.12 to
            // 0.28. The box repeats the body's numbers from above; change both together or the
            // stripe no longer follows the outline.
            return SD::intersect(SD::box(p, {0, 0.08f}, {0.3f, 0.5f}, 0.3f), std::abs(p.y - 0.08f) - 0.2f);
        },
        kYellow);
    c.fill(
        [](const Vector2& p) {
            return SD::unite(trefoil(p, {0, 0.08f}, 0.05f, 0.17f), SD::circle(p, {0, 0.08f}, 0.035f));
        },
        kDark);
}

// The other icons of buttons and panels.

void playTriangle(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            return rounded(SD::polygon(p, {{-0.26f, 0.5f}, {0.58f, 0}, {-0.26f, -0.5f}}), 0.1f);
        },
        kWhite);
}

void gear(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            float d = SD::circle(p, {0, 0}, 0.56f);
            for (int i = 0; i < 8; ++i) {
                const float a = 45.f * static_cast<float>(i);
                // Turning the sample point by steps of 45 degrees lets one box stand for all eight
                // teeth. Each tooth starts at 0.54, slightly inside the disc of radius 0.56, so
                // that none is detached.
                const Vector2 q = SD::rotate(p, {0, 0}, a);
                d = SD::unite(d, SD::box(q, {0.7f, 0}, {0.16f, 0.13f}, 0.04f));
            }
            // The hole is cut last, from disc and teeth together.
            return SD::cut(d, SD::circle(p, {0, 0}, 0.22f));
        },
        kWhite);
}

// The music's skip signs: flip 1 points forward, -1 back.
void trackSkip(SpriteCanvas& c, float flip) {
    c.fill(
        [flip](const Vector2& point) {
            const Vector2 p{point.x * flip, point.y};
            float d = SD::polygon(p, {{-0.6f, 0.4f}, {-0.06f, 0}, {-0.6f, -0.4f}});
            d = SD::unite(d, SD::polygon(p, {{-0.08f, 0.4f}, {0.46f, 0}, {-0.08f, -0.4f}}));
            d = SD::unite(d, SD::box(p, {0.56f, 0}, {0.06f, 0.4f}));
            // Rounding the finished union gives the triangles and the bar the same soft edge, and
            // it closes the gap of 0.04 between the second tip and the bar.
            return rounded(d, 0.04f);
        },
        kWhite);
}

void closeCross(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            return SD::unite(SD::segment(p, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.12f),
                             SD::segment(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.12f));
        },
        kWhite);
}

void videoCamera(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            float body = SD::box(p, {-0.18f, 0}, {0.52f, 0.38f}, 0.12f);
            // The play sign is cut from the body before the lens is added, so it stays a hole in
            // the finished shape.
            body = SD::cut(body, SD::polygon(p, {{-0.34f, 0.18f}, {-0.02f, 0}, {-0.34f, -0.18f}}));
            // The lens's tip is at x 0.38; the rounding of 0.04 brings it to 0.34, where the body
            // ends, so the two just touch.
            const float lens = rounded(SD::polygon(p, {{0.38f, 0}, {0.76f, 0.28f}, {0.76f, -0.28f}}), 0.04f);
            return SD::unite(body, lens);
        },
        kWhite);
}

void closedLock(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            float shackle = SD::ring(p, {0, 0.28f}, 0.3f, 0.08f);
            // Keeps the half of the ring above y 0.28, the arch of the shackle. The two legs then
            // continue from its ends down to -0.05, well inside the body.
            shackle = SD::intersect(shackle, 0.28f - p.y);
            shackle = SD::unite(shackle, SD::segment(p, {-0.3f, 0.28f}, {-0.3f, -0.05f}, 0.08f));
            shackle = SD::unite(shackle, SD::segment(p, {0.3f, 0.28f}, {0.3f, -0.05f}, 0.08f));
            return SD::unite(shackle, padlockBody(p));
        },
        kWhite);
}

// The shackle lifted: its left leg still in the body, its right one free above it.
void openLock(SpriteCanvas& c) {
    c.fill(
        [](const Vector2& p) {
            float shackle = SD::intersect(SD::ring(p, {0, 0.52f}, 0.3f, 0.08f), 0.52f - p.y);
            shackle = SD::unite(shackle, SD::segment(p, {-0.3f, 0.52f}, {-0.3f, 0.05f}, 0.08f));
            // With its round end this leg stops at y 0.26, which leaves a gap of 0.14 above the
            // body's top edge at 0.12. The left leg reaches below that edge.
            shackle = SD::unite(shackle, SD::segment(p, {0.3f, 0.52f}, {0.3f, 0.34f}, 0.08f));
            return SD::unite(shackle, padlockBody(p));
        },
        kWhite);
}

// There is no default case: a kind added to the enum without a case here leaves its canvas
// unpainted.
void draw(SpriteKind kind, SpriteCanvas& c) {
    switch (kind) {
    case SpriteKind::ArrowLeft:
        menuArrow(c, -1);
        break;
    case SpriteKind::ArrowRight:
        menuArrow(c, 1);
        break;
    case SpriteKind::Check:
        check(c);
        break;
    case SpriteKind::OpenLock:
        openLock(c);
        break;
    case SpriteKind::ButtonFace:
        buttonFace(c);
        break;
    case SpriteKind::FireIcon:
        fireIcon(c);
        break;
    case SpriteKind::LaserIcon:
        laserIcon(c);
        break;
    case SpriteKind::JoystickBase:
        joystickBase(c);
        break;
    case SpriteKind::JoystickKnob:
        joystickKnob(c);
        break;
    case SpriteKind::Heart:
        fullHeart(c);
        break;
    case SpriteKind::BrokenHeart:
        brokenHeart(c);
        break;
    case SpriteKind::Play:
        playTriangle(c);
        break;
    case SpriteKind::Settings:
        gear(c);
        break;
    case SpriteKind::NextTrack:
        trackSkip(c, 1);
        break;
    case SpriteKind::PreviousTrack:
        trackSkip(c, -1);
        break;
    case SpriteKind::Close:
        closeCross(c);
        break;
    case SpriteKind::Lock:
        closedLock(c);
        break;
    case SpriteKind::Video:
        videoCamera(c);
        break;
    case SpriteKind::Panel:
        panel(c);
        break;
    case SpriteKind::WhiteSquare:
        whiteSquare(c);
        break;
    case SpriteKind::BulletGauge:
        bulletGauge(c);
        break;
    case SpriteKind::SlowMotionIcon:
        slowMotionIcon(c);
        break;
    case SpriteKind::AmmoIcon:
        ammoIcon(c);
        break;
    case SpriteKind::EnergyIcon:
        energyIcon(c);
        break;
    case SpriteKind::BarrelIcon:
        barrelIcon(c);
        break;
    case SpriteKind::BombIcon:
        bombIcon(c);
        break;
    }
}

} // namespace

const std::array<SpriteKind, SpriteArt::kKindCount>& SpriteArt::kinds() {
    static const std::array<SpriteKind, kKindCount> all = {
        SpriteKind::ButtonFace,    SpriteKind::FireIcon,       SpriteKind::LaserIcon,
        SpriteKind::JoystickBase,  SpriteKind::JoystickKnob,   SpriteKind::Heart,
        SpriteKind::Play,          SpriteKind::Settings,       SpriteKind::NextTrack,
        SpriteKind::PreviousTrack, SpriteKind::Close,          SpriteKind::Lock,
        SpriteKind::Video,         SpriteKind::Panel,          SpriteKind::WhiteSquare,
        SpriteKind::BulletGauge,   SpriteKind::SlowMotionIcon, SpriteKind::AmmoIcon,
        SpriteKind::EnergyIcon,    SpriteKind::BarrelIcon,     SpriteKind::BombIcon,
        SpriteKind::BrokenHeart,   SpriteKind::ArrowLeft,      SpriteKind::ArrowRight,
        SpriteKind::Check,         SpriteKind::OpenLock};
    return all;
}

std::string_view SpriteArt::name(SpriteKind kind) {
    // Indexed by the enum's value, so the order must follow the enum's declaration. A new kind
    // needs its name at the matching place, as well as an entry in kinds() and a case in draw().
    static constexpr std::string_view names[kKindCount] = {"Button Face",
                                                           "Fire Icon",
                                                           "Laser Icon",
                                                           "Joystick Base",
                                                           "Joystick Knob",
                                                           "Heart",
                                                           "Play",
                                                           "Settings",
                                                           "Next Track",
                                                           "Previous Track",
                                                           "Close",
                                                           "Lock",
                                                           "Video",
                                                           "Panel",
                                                           "White Square",
                                                           "Bullet Gauge",
                                                           "Slow Motion Icon",
                                                           "Ammo Icon",
                                                           "Energy Icon",
                                                           "Barrel Icon",
                                                           "Bomb Icon",
                                                           "Broken Heart",
                                                           "Arrow Left",
                                                           "Arrow Right",
                                                           "Check",
                                                           "Open Lock"};
    return names[static_cast<int>(kind)];
}

// Width and height together set the canvas's aspect, which the drawing code relies on: the gauge
// is 8 to 1 and the other pictures are square.
int SpriteArt::width(SpriteKind kind) {
    switch (kind) {
    case SpriteKind::BulletGauge:
        return 512;
    case SpriteKind::JoystickBase:
    case SpriteKind::Panel:
        return 256;
    case SpriteKind::WhiteSquare:
        return 4;
    default:
        return 128;
    }
}

int SpriteArt::height(SpriteKind kind) {
    switch (kind) {
    case SpriteKind::JoystickBase:
    case SpriteKind::Panel:
        return 256;
    case SpriteKind::BulletGauge:
        return 64;
    case SpriteKind::WhiteSquare:
        return 4;
    default:
        return 128;
    }
}

// True for the panel and the bullet gauge too, so it does not mean that the picture is a circle;
// the plain square is the single exception.
bool SpriteArt::round(SpriteKind kind) {
    return kind != SpriteKind::WhiteSquare;
}

// Paints a new texture on each call; sprite() is the way to get the shared one.
std::shared_ptr<Texture> SpriteArt::build(SpriteKind kind) {
    SpriteCanvas canvas(width(kind), height(kind));
    draw(kind, canvas);
    return canvas.toTexture();
}

std::shared_ptr<const Sprite> SpriteArt::sprite(SpriteKind kind) {
    static std::shared_ptr<const Sprite> cache[kKindCount];
    // The slot is filled on the first request for its kind and kept until the program ends, so
    // later calls return the same sprite without painting again.
    auto& slot = cache[static_cast<int>(kind)];
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(build(kind)));
    return slot;
}

std::shared_ptr<Texture> SpriteArt::buildLaserGaugeFrame(int frame) {
    SpriteCanvas c(256, 64);
    // The frame number wraps into 0 to kLaserGaugeFrames - 1, negative ones included: -1 gives the
    // last frame. The glint travels from -4.6 towards 4.6 while the bars end at 3.51 on either
    // side. At both ends it adds at most about 0.04 to the nearest bar, so the jump back to the
    // first frame hardly shows.
    const float glint =
        -4.6f +
        9.2f * static_cast<float>(((frame % kLaserGaugeFrames) + kLaserGaugeFrames) % kLaserGaugeFrames) /
            static_cast<float>(kLaserGaugeFrames);
    c.fill(
        [](const Vector2& p) {
            return SD::box(p, {0, 0}, {3.94f, 0.92f}, 0.32f);
        },
        Color{0.04f, 0.1f, 0.2f, 0.7f});
    c.stroke([](const Vector2& p) { return SD::box(p, {0, 0}, {3.86f, 0.84f}, 0.26f); }, 0.1f, kCyan);
    for (int i = 0; i < 8; ++i) {
        // Eight bars of width 0.72 stand 0.9 apart, from -3.15 to 3.15, which centres the row and
        // leaves gaps of 0.18.
        const Vector2 center{-3.15f + 0.9f * static_cast<float>(i), 0};
        c.fill(
            [center](const Vector2& p) {
                return SD::box(p, center, {0.36f, 0.52f}, 0.12f);
            },
            [glint](const Vector2& p) {
                const float d = (p.x - glint) / 0.7f;
                // Brightness is 0.72 away from the glint and 1.22 under it, with slightly more
                // towards the top. Above 1 the blue is capped while red and green still grow, so
                // the glint looks paler and not just brighter.
                const float k = 0.72f + 0.5f * std::exp(-d * d) + 0.12f * p.y;
                return Color{std::min(1.f, 0.2f * k), std::min(1.f, 0.75f * k), std::min(1.f, 1.0f * k), 1};
            });
    }
    return c.toTexture();
}

const std::vector<std::shared_ptr<const Sprite>>& SpriteArt::laserGaugeFrames() {
    // All frames are painted together on the first call, which makes that call the slow one. A
    // frame's place in the list is its frame number.
    static const std::vector<std::shared_ptr<const Sprite>> frames = [] {
        std::vector<std::shared_ptr<const Sprite>> made;
        for (int i = 0; i < kLaserGaugeFrames; ++i)
            made.push_back(std::make_shared<Sprite>(madeOnce(buildLaserGaugeFrame(i))));
        return made;
    }();
    return frames;
}

} // namespace ob::art
