#pragma once

#include "screens/garage/styling/styling_section.h"

namespace YarroSDK::UI {
class ScrollingZoneHorizontal;
}

namespace Tavro {
class CarVariantConfig;
class PlayerCashedRenderer;
struct CarSkinVariant;
}  // namespace Tavro

namespace Tavro::UI {

/// One body kit of the active car: its name and its thumbnail as the player has styled it, taken from the
/// thumbnail cache when it can be. The thumbnail is asked for the first time the tile is really visible.
class BodyKitItem final : public StylingItem {
public:
    BodyKitItem(const CarSkinVariant& skinVariant, bool selected);

    void Update() override;
    /// With its renderer.
    void Remove() override;
    void Appear() override;
    void Desappear() override;

    const CarSkinVariant& skinVariant() const { return *skinVariant_; }
    /// Null where the player has no record of that kit.
    CarVariantConfig* variantConfig() const { return variantConfig_.get(); }
    bool iconChecked() const { return iconChecked_; }
    PlayerCashedRenderer* iconRenderer() const { return iconRenderer_.get(); }

private:
    void CheckIcon();

    const CarSkinVariant* skinVariant_;
    Ref<CarVariantConfig> variantConfig_;
    Ref<Label> skinNameLabel_;
    Ref<TexturedRect> variantIcon_;
    Ref<PlayerCashedRenderer> iconRenderer_;
    bool iconChecked_ = false;
};

/// The active car's body kits. A tap previews the kit's stored look and, for a kit that the player owns,
/// makes it the active one at once; a locked kit is only previewed. Closing brings back the applied kit.
class BodyKitsSection final : public StylingSection {
public:
    BodyKitsSection(Handler<> closeAction, const CarVisual& currentVisual);

    void Appear() override;
    void Desappear() override;
    /// Also shows the applied kit again.
    void Close() override;
    void ApplyVisualStyling(const CarVisual& newVisual) override;
    void UpdateApplyButtonActive(const CarVisual& visual) override;
    void UpdateOwnedVisual(const CarVisual& visual) override;

    void SelectItem(int itemIndex);

    const std::vector<Ref<BodyKitItem>>& bodyKitItems() const { return bodyKitItems_; }
    int currentVariantItem() const { return currentVariantItem_; }

private:
    void CreateComponents();
    CarVariantConfig* ConfigAt(int itemIndex) const;

    std::vector<Ref<BodyKitItem>> bodyKitItems_;
    int currentVariantIndex_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    int currentVariantItem_ = 0;
    int tempItemIndex_ = 0;
};

/// No button opens it: a title and nothing else.
class Vinyls final : public StylingSection {
public:
    Vinyls(Handler<> closeAction, const CarVisual& currentVisual);

    void ApplyVisualStyling(const CarVisual& /*newVisual*/) override {}
    void UpdateApplyButtonActive(const CarVisual& /*visual*/) override {}
};

}  // namespace Tavro::UI
