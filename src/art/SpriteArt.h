// The interface pictures: button faces and icons, joystick, hearts, gauges, power-up icons and a
// panel. Icons are white so the interface can tint them; hearts, gauges and power-up icons carry
// their own colours. Rows are stored bottom first (v = 0 at the bottom), like every texture here.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace ob {
class Sprite;
class Texture;
} // namespace ob

namespace ob::art {

enum class SpriteKind {
    ButtonFace, // round button background, white with a soft gradient
    FireIcon, // crosshair
    LaserIcon, // beam with a sparkle
    JoystickBase, // translucent ring with up and down arrows
    JoystickKnob,
    Heart, // a life
    Play, // start button
    Settings, // gear
    NextTrack,
    PreviousTrack,
    Close,
    Lock, // a planet still locked
    Video, // watch an advertisement to unlock
    Panel, // rounded panel background, white with a grey border (tint it)
    WhiteSquare, // plain panels and bars
    BulletGauge, // thirty bullets in a row, one per round, revealed by the image's fill amount
    SlowMotionIcon,
    AmmoIcon,
    EnergyIcon,
    BarrelIcon,
    BombIcon,
    BrokenHeart, // a life lost: the heart split by a crack, its halves leaning apart
    ArrowLeft, // the planet menu's arrows: a bold chevron
    ArrowRight,
    Check, // done: a tick
    OpenLock, // unlocked: the padlock with its shackle swung open
};

class SpriteArt {
public:
    static constexpr int kKindCount = 26;
    static constexpr int kLaserGaugeFrames = 6;

    static const std::array<SpriteKind, kKindCount>& kinds();
    static std::string_view name(SpriteKind kind);
    // Pixel size of a kind's texture.
    static int width(SpriteKind kind);
    static int height(SpriteKind kind);
    // Round shapes leave their corners fully transparent.
    static bool round(SpriteKind kind);

    // A new texture of the picture.
    static std::shared_ptr<Texture> build(SpriteKind kind);
    // The picture as a shared sprite, made once.
    static std::shared_ptr<const Sprite> sprite(SpriteKind kind);

    // The laser energy gauge as a flip-book: a row of cells with a glint that runs along them,
    // one step per frame (256 x 64 each).
    static std::shared_ptr<Texture> buildLaserGaugeFrame(int frame);
    static const std::vector<std::shared_ptr<const Sprite>>& laserGaugeFrames();
};

} // namespace ob::art
