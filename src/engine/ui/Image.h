// A picture on the interface: a sprite (or flat colour) tinted by its colour, optionally filled
// only in part, as gauges and health bars are.
#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace ob {

class Material;
class Sprite;

class Image : public Graphic {
public:
    enum FillMethod { None, Horizontal, Vertical, Radial360 };
    // Where the filled part starts. Horizontal: Left or Right; vertical: Bottom or Top; radial:
    // the edge whose middle the sweep starts from.
    enum FillOrigin {
        Left = 0,
        Bottom = 0,
        Right = 1,
        Top = 1,
        RadialBottom = 0,
        RadialRight = 1,
        RadialTop = 2,
        RadialLeft = 3
    };

    const Sprite* sprite = nullptr; // null draws the colour alone
    FillMethod fillMethod = None;
    float fillAmount = 1; // 0..1 of the picture shown, with a fill method
    int fillOrigin = 0;
    bool fillClockwise = true; // radial fills

    Image();
    ~Image() override;

    // Gives the image a material to start from (shared with other images until material() is asked).
    void setSharedMaterial(std::shared_ptr<const Material> material);
    const Material* sharedMaterial() const { return sharedMaterial_.get(); }
    // This image's own copy of its material, made on first use from the shared one (or a fresh
    // Interface material); its "mainColor" multiplies the image's colour, and an Additive
    // material adds the image onto what lies below.
    Material& material();
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }

    void draw(DrawList2D& list, const GraphicPlacement& placement) override;

private:
    const Material* activeMaterial() const;
    void drawRadial(DrawList2D& list, const GraphicPlacement& placement, const Color& tinted, float u0,
                    float v0, float u1, float v1, bool additive);

    std::shared_ptr<const Material> sharedMaterial_;
    std::unique_ptr<Material> ownMaterial_;
};

} // namespace ob
