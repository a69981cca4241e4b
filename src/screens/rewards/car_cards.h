#pragma once

#include <array>
#include <optional>

#include "game_ui/widgets/item_canvas.h"
#include "rules/cars/car_ids.h"
#include "rules/cars/paint_id.h"
#include "screens/rewards/owned_mark.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class AsyncronedCarRenderer;
class PaintRenderer;
struct CarPrefab;
struct CarSkinVariant;
}  // namespace Tavro

// The reward faces that show a rendered car or paint. A model, variant or paint that the catalogue lacks is
// reported, and its card shows without the picture.
namespace Tavro::UI::Rewards {

/// A car rendered off-screen over a soft glow. The picture arrives some frames later and fades in by itself
/// while the icon is shown. Removing the icon releases its renderer.
class CarIcon : public TexturedRect {
public:
    CarIcon(CarPrefabID carModel, float scaleFactor);

    void Appear(float time, bool glow);
    /// `afterAnim` runs when the picture has faded out.
    void Desappear(Action afterAnim = {});
    void Remove() override;

    const CarPrefabID carModelID;
    bool pictureReady() const { return pictureReady_; }

protected:
    /// Renders that variant's own look, when the catalogue has it.
    CarIcon(CarPrefabID carModel, int variantID, float scaleFactor, int pictureZIndex);

private:
    void ShowPicture(const Ref<Engine::Texture>& texture);

    Ref<AsyncronedCarRenderer> iconRenderer_;
    Ref<TexturedRect> carPicture_;
    bool pictureReady_ = false;
    bool isAppear_ = false;
};

/// One skin variant of a car. It always brings its glow in.
class CarSkinIcon final : public CarIcon {
public:
    CarSkinIcon(CarPrefabID carModel, int variantID, float scaleFactor);

    void Appear(float time) { CarIcon::Appear(time, true); }

    const int variantID;
};

/// A paint on its sample sphere, rendered at once.
class PaintIcon final : public TexturedRect {
public:
    PaintIcon(PaintID paintID, float scaleFactor);

    void Appear(float time);
    void Desappear(Action afterAnim = {});
    void Remove() override;

    const PaintID paintID;

private:
    Ref<PaintRenderer> iconRenderer_;
};

/// A car model: its picture, name and class, its styling slots and its tier.
class CarCard final : public CardCanvas {
public:
    explicit CarCard(CarPrefabID carModel);

    void SetRarity(CarTier carTier);
    void CreateHaveMark(bool show);

    void Appear() override;
    void Desappear() override;

    /// Null for a model that the catalogue lacks.
    const CarPrefab* const carModel;

    Label& carName() const { return *carName_; }
    const TexturedRect* classIcon() const { return classIcon_.get(); }

private:
    void CreateTopStrip(CarPrefabID model);
    void CreateBottomStrip();
    void CreateSlots(int slotsCount);

    Ref<CarIcon> carIcon_;
    Ref<TexturedRect> tierBack_;
    Ref<Panel> topLabelBack_;
    Ref<Label> carName_;
    Ref<TexturedRect> classIcon_;
    Ref<Panel> bottomLabelBack_;
    Ref<Label> descLabel_;
    Ref<Rect> cardSlots_holder_;
    std::optional<OwnedMark> mark_;
    bool showHaveMark_ = false;
};

/// One skin variant of a car model: its picture, name and rarity.
class CarSkinCard final : public CardCanvas {
public:
    CarSkinCard(CarPrefabID carModel, int variantID);

    void SetRarity(SkinVariantRarity rarity);
    void CreateHaveMark(bool show);

    void Appear() override;
    void Desappear() override;
    using CardCanvas::Show;
    void Show(float time) override { CardCanvas::Show(time); }

    const CarPrefabID carModelID;
    const int variantID;

private:
    Ref<CarSkinIcon> skinIcon_;
    Ref<TexturedRect> tierBack_;
    Ref<Panel> nameLabelBack_;
    Ref<Label> styleName_;
    Ref<Panel> bottomLabelBack_;
    Ref<Label> styleLabel_;
    std::optional<OwnedMark> mark_;
    bool showHaveMark_ = false;
};

/// The variant's own name, or the model's with " #" and the variant's number. Nothing is reported for a
/// variant without a name of its own.
std::string VariantName(CarPrefabID carModel, int variantID);

/// Reports a car or variant that the catalogue lacks. Null then.
const CarPrefab* FindCarModel(CarPrefabID carModel, std::string_view viewName);
const CarSkinVariant* FindVariant(CarPrefabID carModel, int variantID, std::string_view viewName);

}  // namespace Tavro::UI::Rewards
