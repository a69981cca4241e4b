/*
 * Makes car pictures from a model that is already loaded, from a car loaded out of sight, or from
 * a thumbnail file. RenderWhenLoaded starts a hidden car, whose skin calls SkinReady; that takes
 * one of the frame's turns or asks again through an UpdatableObject, then renders, drops the car
 * and calls Rendered. The turns are counted across the process, so the renderers that load a car
 * share one limit. PlayerCashedRenderer looks for its file first and, after a render, uses
 * Rendered to write it.
 */
#include "game_ui/icons/car_renderers.h"

#include <cstdio>
#include <system_error>

#include <fmt/core.h>

#include "core/files.h"
#include "core/process_wide.h"
#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/time.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"

namespace Tavro {
namespace {

constexpr int kCarModelLayer = 10;
constexpr Engine::AmbientProbe kCarProbe{Vector3(0.68290341f),   Vector3(0.88658577f),   Vector3(0.1165622f),
                                         Vector3(-0.068566009f), Vector3(-0.083091527f), Vector3(0.1412556f),
                                         Vector3(-0.03927815f),  Vector3(0.05f),         Vector3(0.01f)};

/// Cars photographed in one frame at most. Those whose models are ready later wait for the next frames, in
/// the order they became ready, so that a list of every car opens in a frame no longer than a list of a few.
constexpr int kPhotographsPerFrame = 3;

/// The frame of the last photograph, and how many were taken in it. The next run counts its frames from 0
/// again, so these begin anew with it.
ProcessWide<std::int64_t> photographFrame = -1;
ProcessWide<int> photographsTaken = 0;

/// Whether one more car may be photographed in this frame, which it then counts.
bool TakePhotographTurn() {
    // A new frame number clears the count, so seven cars ready together are taken 3, 3 and 1 over
    // three frames.
    if (photographFrame != Engine::Time::frameCount()) {
        photographFrame = Engine::Time::frameCount();
        photographsTaken = 0;
    }
    if (photographsTaken >= kPhotographsPerFrame) {
        return false;
    }
    photographsTaken = photographsTaken + 1;
    return true;
}

// The default camera stands about 6.5 units from the studio's centre, and the 1.15 factor makes
// that about 7.5. iconParams.cameraDistance multiplies it again, and the car has to stay within
// the far plane of 20.
IconRenderCameraData CameraDataFor(CarPrefabID model) {
    constexpr Vector3 kOffset{3.63f, 0.99f, 5.296f};
    switch (model) {
        case CarPrefabID::Challenger: return {kOffset * 1.07f, {-0.37f, 0.66f, 0}, 20};
        case CarPrefabID::H1:
        case CarPrefabID::newPremCar: return {kOffset * 1.15f, {-0.37f, 0.8f, 0}, 20};
        default: return {kOffset, {-0.37f, 0.66f, 0}, 20};
    }
}

// Model 7 in variant 2 gives the name 7_2.pic. The size is not in the name, so LoadCashedFile has
// to check it, and the enum's numbers must not change while old files exist.
std::string ThumbPath(const CarPrefab& prefab, int variantIndex) {
    return fmt::format("{}/carThumbs/{}_{}.pic", Game::cashPath(), static_cast<int>(prefab.prefabID),
                       variantIndex);
}

const CarVariantConfig* PlayersVariant(const CarPrefab& prefab, int variantIndex) {
    return Game::hasPlayer() ? Player().Cars->GetVariant(prefab.prefabID, variantIndex) : nullptr;
}

// Falls back from the variant asked for to the first one, and to a default CarVisual for a prefab
// without variants.
CarVisual CatalogueLook(const CarPrefab& prefab, int variantIndex) {
    if (const CarSkinVariant* variant = prefab.GetVariantDesc(variantIndex)) {
        return variant->defaultVisual;
    }
    return prefab.skinVariants.empty() ? CarVisual() : prefab.skinVariants.front().defaultVisual;
}

}  // namespace

// Keeps a reference, so the prefab must outlive the renderer.
CarRenderer::CarRenderer(const CarPrefab& prefab, const IconRenderParams& params)
    : IconRenderer(params, StudioFor(prefab.prefabID)), prefab_(prefab) {}

// Static because it runs for the base's constructor, before prefab_ is set.
IconRenderer::Studio CarRenderer::StudioFor(CarPrefabID model) {
    return {CameraDataFor(model), kCarModelLayer, kCarProbe};
}

void CarRenderer::Remove() {
    if (car_) {
        std::exchange(car_, nullptr)->Remove();
    }
    if (waiting_) {
        std::exchange(waiting_, nullptr)->Remove();
    }
    IconRenderer::Remove();
}

void CarRenderer::RenderWhenLoaded(const CarVisual& visual) {
    if (removed() || std::exchange(begun_, true)) {
        return;
    }
    car_ = Make<Car>(CarInfo{&prefab_, visual});
    CarSkin& skin = car_->GetSkin();
    skin.Hide();
    // Subscribed before InitModel, so that a model which is ready within that call is not missed.
    skin.onReady.Subscribe(this, &CarRenderer::SkinReady);
    skin.InitModel(true);
}

void CarRenderer::SkinReady() {
    // A repeated call after the photograph finds car_ empty and does nothing.
    if (!car_ || removed()) {
        return;
    }
    if (!TakePhotographTurn()) {
        if (!waiting_) {
            waiting_ = Make<UpdatableObject>(Handler<float>{this, &CarRenderer::TryAgain})->Enable();
        }
        return;
    }
    if (waiting_) {
        std::exchange(waiting_, nullptr)->Remove();
    }
    // Taken out of the member first, so that a Remove set off by the render does not remove the
    // car a second time.
    const Ref<Car> car = std::exchange(car_, nullptr);
    car->GetSkin().Show();
    Render(car->GetSkin().holderTransform());
    car->Remove();
    Rendered();
}

AsyncronedCarRenderer::AsyncronedCarRenderer(const CarPrefab& prefab, const CarVisual& visualData,
                                             const IconRenderParams& params)
    : CarRenderer(prefab, params), visualData_(visualData) {}

AsyncronedCarRenderer& AsyncronedCarRenderer::BeginRender() {
    RenderWhenLoaded(visualData_);
    return *this;
}

// Takes no turn, so it does not count towards the frame's limit, and Rendered is not called.
InstantCarRenderer::InstantCarRenderer(CarSkin& carSkin, const IconRenderParams& params)
    : CarRenderer(carSkin.prefab(), params) {
    Render(carSkin.holderTransform());
}

void PlayerCashedRenderer::RemoveCashedFile(const CarPrefab& prefab, int variantIndex) {
    std::remove(ThumbPath(prefab, variantIndex).c_str());
}

PlayerCashedRenderer::PlayerCashedRenderer(const PlayerCarData& carData, const IconRenderParams& params)
    : PlayerCashedRenderer(carData.carPrefab, carData.activeVariantIndex, params) {}

PlayerCashedRenderer::PlayerCashedRenderer(const CarPrefab& prefab, int variantIndex,
                                           const IconRenderParams& params)
    : CarRenderer(prefab, params), variantIndex_(variantIndex) {}

PlayerCashedRenderer& PlayerCashedRenderer::LoadOrBeginRender() {
    if (!removed() && !LoadCashedFile()) {
        const CarVariantConfig* own = PlayersVariant(prefab(), variantIndex_);
        visual_ = own ? own->GetVisualData() : CatalogueLook(prefab(), variantIndex_);
        RenderWhenLoaded(visual_);
    }
    return *this;
}

bool PlayerCashedRenderer::LoadCashedFile() {
    const std::optional<std::string> bytes = ReadFile(ThumbPath(prefab(), variantIndex_));
    if (!bytes) {
        return false;
    }
    Engine::Image picture;
    try {
        picture = Engine::Image::FromPng(*bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
    // A 256 by 128 file does not serve a request for 512 by 256; the car is rendered afresh
    // instead.
    if (picture.width != iconParams.width || picture.height != iconParams.height) {
        return false;
    }
    Publish(Make<Engine::Texture>(std::move(picture)));
    return true;
}

void PlayerCashedRenderer::Rendered() {
    // The player may have restyled the car while it loaded.
    const CarVariantConfig* own = PlayersVariant(prefab(), variantIndex_);
    // Only a picture of the player's current look is written; an older look would otherwise be
    // read back next time.
    if (!icon.value() || !own || own->GetVisualData() != visual_) {
        return;
    }
    try {
        WriteFile(ThumbPath(prefab(), variantIndex_),
                  icon.value()->ReadPixels().ToPng(Engine::Image::Packing::quick));
    } catch (const std::system_error& error) {
        // The picture is published already, so a failed write costs just another render next time.
        Engine::Log::Debug(fmt::format("A thumbnail was not kept: {}", error.what()));
    }
}

}  // namespace Tavro
