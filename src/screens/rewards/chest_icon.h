#pragma once

#include "core/animation_curve.h"
#include "rules/chest_type.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro {
struct ChestPrefab;
}

namespace Tavro::UI {

class ChestPS;

/// The picture of a chest of any kind over a soft glow; the two special random chests pulse in their colour.
/// Transparent until `Appear`. A kind that the catalogue lacks is reported, and shows the glow alone.
class ChestIcon : public TexturedRect {
public:
    ChestIcon(const ChestPrefab* chestPrefab, float scaleFactor);
    ChestIcon(ChestType chestType, float scaleFactor);

    void Appear(float time);
    void Desappear(Action afterAnim = {});
    void Update() override;

    /// The chest's own sprite, over the glow.
    TexturedRect& icon() const { return *chestIcon_; }
    /// Null for a kind that the catalogue lacks, or that has no picture.
    const ChestPrefab* chestPrefab() const { return chestPrefab_; }

private:
    void SetIcon(float scaleFactor);
    void CreateSpecialGlow(ChestType type, float scaleFactor);

    const ChestPrefab* chestPrefab_;
    AnimationCurve glowOpacityCurve_;
    Ref<TexturedRect> chestIcon_;
    Ref<TexturedRect> specialGlow_;
    Ref<ChestPS> chestParticles_;
    Rgba specGlowColor_;
    bool specGlowIsSet_ = false;
    float glowOpacityProgress_ = 0;
    bool isAppear_ = false;
};

}  // namespace Tavro::UI
