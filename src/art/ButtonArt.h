// The shape of every button of the interface: a flat capsule, its ends rounded by half its
// height, so a button as wide as it is high is a circle and a wider one a pill. One face and one
// rim per proportion, made once; tint them with the button's colours.
#pragma once

#include <memory>

namespace ob {
class Sprite;
class Texture;
} // namespace ob

namespace ob::art {

class ButtonArt {
public:
    // Texture rows of every face: enough for the largest button on a phone's screen.
    static constexpr int kHeight = 160;

    // A white capsule `aspect` times as wide as it is high.
    static std::shared_ptr<Texture> buildFace(float aspect);
    // Its outline, `rimShare` of the height wide, lying just inside the face's edge.
    static std::shared_ptr<Texture> buildRim(float aspect, float rimShare);

    // The same, shared per proportion (aspects to a hundredth, rims to a thousandth).
    static std::shared_ptr<const Sprite> face(float aspect);
    static std::shared_ptr<const Sprite> rim(float aspect, float rimShare);
};

} // namespace ob::art
