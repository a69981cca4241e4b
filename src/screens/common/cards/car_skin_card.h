#pragma once

#include "game_ui/fade_group.h"
#include "game_ui/widgets/item_canvas.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace YarroSDK::Engine {
class Texture;
}

namespace Tavro {
class PlayerCarData;
class PlayerCashedRenderer;
struct CarInfo;
struct CarPrefab;
}  // namespace Tavro

namespace Tavro::UI {

/// The tile of a car: its picture, name, flag, class and equipment slots. The picture is asked for on the
/// first frame that the tile is really visible, which keeps long lists cheap.
class CarSkinCard : public ItemCanvas {
public:
    /// Asks for the picture now, unless that has been done.
    void CheckIcon();

    void Appear() override;
    void Desappear() override;
    void Update() override;
    /// Takes the picture's renderer with it.
    void Remove() override;

    /// Null until the picture has been asked for.
    PlayerCashedRenderer* iconRenderer() const { return iconRenderer_.get(); }
    TexturedRect& carIcon() const { return *carIcon_; }

    const CarPrefab& carPrefab;
    const int variantIndex;

protected:
    struct Look;

    CarSkinCard(const Look& look, const CarPrefab& prefab, int variant);

private:
    void CreateFlag(const Look& look);
    void CreateSlotIcons(const Look& look);
    void ShowPicture(const Ref<Engine::Texture>& texture);

    FadeGroup fades_;
    Ref<Panel> back_;
    Ref<TexturedRect> carIcon_;
    Ref<PlayerCashedRenderer> iconRenderer_;
    bool iconChecked_ = false;
};

// Both throw for a `CarInfo` without a model.

class CarSkinSmallCard final : public CarSkinCard {
public:
    explicit CarSkinSmallCard(const PlayerCarData& playerCarData);
    explicit CarSkinSmallCard(const CarInfo& carInfo);

private:
    static const Look kLook;
};

class CarSkinLargeCard final : public CarSkinCard {
public:
    explicit CarSkinLargeCard(const PlayerCarData& playerCarData);
    explicit CarSkinLargeCard(const CarInfo& carInfo);

private:
    static const Look kLook;
};

}  // namespace Tavro::UI
