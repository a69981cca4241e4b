#pragma once

#include "framework/updatable_object.h"
#include "game_ui/icons/icon_renderer.h"
#include "rules/cars/car_prefab.h"

namespace Tavro {

class Car;
class CarSkin;
class PlayerCarData;

/// A car from the front and the right, framed for a picture twice as wide as high.
class CarRenderer : public IconRenderer {
public:
    void Remove() override;

protected:
    CarRenderer(const CarPrefab& prefab, const IconRenderParams& params);

    /// Loads a car of its own out of sight, renders it and removes it. Only the first call counts.
    void RenderWhenLoaded(const CarVisual& visual);
    /// Follows such a render.
    virtual void Rendered() {}

    const CarPrefab& prefab() const { return prefab_; }

private:
    static Studio StudioFor(CarPrefabID model);
    void SkinReady();
    void TryAgain(float) { SkinReady(); }

    const CarPrefab& prefab_;
    Ref<Car> car_;
    /// Asks again in each frame while the frame's photographs have been taken.
    Ref<UpdatableObject> waiting_;
    bool begun_ = false;
};

/// Any model in any look. The picture comes some frames after `BeginRender`.
class AsyncronedCarRenderer final : public CarRenderer {
public:
    AsyncronedCarRenderer(const CarPrefab& prefab, const CarVisual& visualData,
                          const IconRenderParams& params);

    AsyncronedCarRenderer& BeginRender();

private:
    CarVisual visualData_;
};

/// A car that is loaded already, and stays the caller's. The picture is there at once.
class InstantCarRenderer final : public CarRenderer {
public:
    InstantCarRenderer(CarSkin& carSkin, const IconRenderParams& params);
};

/// A variant as the player has styled it, kept as a file for the next time. One that the player has no
/// record of is drawn in its default look, and not kept.
class PlayerCashedRenderer final : public CarRenderer {
public:
    /// For when that variant's look has changed.
    static void RemoveCashedFile(const CarPrefab& prefab, int variantIndex);

    /// In its active variant.
    PlayerCashedRenderer(const PlayerCarData& carData, const IconRenderParams& params);
    PlayerCashedRenderer(const CarPrefab& prefab, int variantIndex, const IconRenderParams& params);

    /// The picture is there at once if a file of this size is, else some frames later.
    PlayerCashedRenderer& LoadOrBeginRender();

private:
    bool LoadCashedFile();
    void Rendered() override;

    int variantIndex_;
    CarVisual visual_;
};

}  // namespace Tavro
