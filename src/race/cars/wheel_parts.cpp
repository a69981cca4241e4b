/*
 * Builds the turning parts of a wheel, tyre and rim, from bundles that may arrive later than they
 * are asked for. For both, the path is LoadModel, a callback that puts the model under the holder,
 * then onReady; until there is a model, UpdateRotaton does nothing. A rim can be replaced by
 * another request, and wanted_ decides which arrival counts. The rim's paint has to be set before
 * its first model arrives.
 */
#include "race/cars/wheel_parts.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/renderer.h"
#include "framework/assets/bundle_manager.h"
#include "race/cars/surface_params.h"

namespace Tavro {

using Engine::Material;
using Engine::Node;
using Engine::Prefab;
using Engine::Texture;

namespace {

constexpr float kBaseRadius = 0.2f;
constexpr float kBaseWidth = 0.24f;

// In radians a second.
constexpr float kTreadBlurredAt = 5;
// Above 12 and up to 24 both the spokes and the blur are drawn, so the rim never vanishes between
// the two. At exactly 12 there is no blur yet, and at exactly 24 the spokes still show.
constexpr float kBlurShownAbove = 12;
constexpr float kSpokesHiddenAbove = 24;

constexpr const char* kDefaultDisc = "whl_default";

const Engine::PropertyId kRotationSpeed("_rotationSpeed");

Ref<Texture> Tread(BundleDescriptor& bundle, std::string_view name) {
    Ref<Texture> texture = bundle.GetObject<Texture>(name);
    texture->SetFilter(Engine::FilterMode::trilinear);
    texture->SetWrap(Engine::WrapMode::repeat);
    return texture;
}

}  // namespace

// Scales against the base rim, whose radius leaves out the tyre. A radius of 0.34 with a
// tyreHeight of 0.1 gives x = 0.24 / 0.2 = 1.2, and a width of 0.3 gives y = 0.3 / 0.24 = 1.25.
Vector4 WheelMount::shape() const {
    return {(param.radius - param.tyreHeight) / kBaseRadius, param.width / kBaseWidth, 0, 0};
}

Tire::Tire(Node& holder, const WheelMount& mount, TireID id) : holder_(holder), mount_(mount), id_(id) {}

void Tire::LoadModel() {
    const std::string name = fmt::format("tire_{}", static_cast<int>(id_));
    BundleManager::LoadBundle("tire/" + name, name, {this, &Tire::AssetReady});
}

void Tire::AssetReady(BundleDescriptor& bundle) {
    // The bundle can arrive after the tyre was removed, and no model may be built then.
    if (removed()) {
        return;
    }
    const Ref<Material> material = Make<Material>("tavro2/car/tire");
    material->SetTexture("_Base", Tread(bundle, "def"));
    material->SetTexture("_Blur", Tread(bundle, "def_blur"));
    // The pictures are named for the side on which the car shades the tyre.
    material->SetTexture("_Oclusion",
                         Engine::Resources::Load<Texture>(mount_.left ? "textures/car/wheelLight_right"
                                                                      : "textures/car/wheelLight_left"));
    material->SetFloat("_rad", mount_.param.radius);
    material->SetFloat("_tyreHeight", mount_.param.tyreHeight);
    material->SetFloat("_width", mount_.shape().y);

    material_ = material;
    model_ = bundle.GetObject<Prefab>(BundleDescriptor::kMainAsset)->Instantiate(holder_.get());
    model_->FindComponent<Engine::Renderer>()->SetMaterial(material);
    onReady.Raise();
}

void Tire::UpdateRotaton(const Quaternion& rotation, float angularSpeed) {
    if (model_.inPlay()) {
        model_->SetLocalRotation(rotation);
        // The share of blur grows with speed up to a limit: 2.5 gives 0.5, and 5 or more gives 1.
        material_->SetFloat(kRotationSpeed, std::min(angularSpeed / kTreadBlurredAt, 1.0f));
    }
}

Disk::Disk(Node& holder, const WheelMount& mount, Node& probesAnchor)
    : holder_(holder), probesAnchor_(probesAnchor), mount_(mount) {}

void Disk::Remove() {
    paint_ = nullptr;
    // With no name wanted, a rim that arrives after Remove fails the test in Loaded and builds
    // nothing.
    wanted_.clear();
    Object::Remove();
}

void Disk::LoadModel(int discID, bool async) {
    if (!removed()) {
        Request(fmt::format("whl_{}", discID), async);
    }
}

void Disk::Request(const std::string& name, bool async) {
    // The latest request wins: if whl_3 and then whl_7 are asked for, a late whl_3 is dropped. The
    // name is noted before loading, so that even a bundle handed over at once is matched.
    wanted_ = name;
    const auto read = [this, async](BundleDescriptor& bundle) {
        if (!async) {
            return Loaded(bundle, bundle.mainAsset<Prefab>());
        }
        // The callback holds a Ref to the bundle, because Loaded still takes the blur's textures
        // from it after the prefab is read.
        bundle.AsyncLoadMain<Prefab>(
            {this, [this, bundle = Ref(&bundle)](const Ref<Prefab>& asset) { Loaded(*bundle, asset); }});
    };
    BundleManager::LoadBundle("wheels/" + name, name, {this, read});
}

void Disk::Loaded(BundleDescriptor& bundle, const Ref<Prefab>& asset) {
    if (bundle.name() != wanted_) {
        return;
    }
    if (asset) {
        BaseModelPocess(*asset);
        // Needs the blur_ node that BaseModelPocess finds, and must follow its Repaint, which
        // would overwrite the blur's material if that part were marked car_paint.
        PrepareBlur(bundle);
        onReady.Raise();
    } else if (wanted_ != kDefaultDisc) {
        // The default rim stands in for one without a prefab. If the default itself has none, the
        // test above ends the matter instead of asking for it forever.
        Request(kDefaultDisc, false);
    }
}

void Disk::BaseModelPocess(const Prefab& asset) {
    if (model_) {
        // The old rim stays until its successor is loaded, so the wheel is not left bare in the
        // meantime.
        model_->Remove();
    }
    model_ = asset.Instantiate(holder_.get());
    // One model serves both sides of the car: a negative side mirrors it across the axle.
    model_->SetLocalScale({mount_.side(), 1, 1});
    model_->ForEach([&](const Node& part) {
        if (Engine::Renderer* renderer = part.renderer()) {
            renderer->SetProbeAnchor(probesAnchor_);
            if (const auto* surface = part.GetComponent<SurfaceParams>()) {
                surface->ApplaySharedMaterial(*renderer);
            }
        }
    });
    SurfaceParams::Repaint(*model_, paint_);
    // A rim model must have nodes with both these names, since they are used without a check.
    hide_ = model_->Find("hide");
    blur_ = model_->Find("blur");
    blur_->SetActive(false);
}

void Disk::PrepareBlur(BundleDescriptor& bundle) {
    constexpr int kAfterTheRim = 10;
    // A clone, so that the blending, the mask and the later queue do not reach the paint of the
    // spokes. If the paint's queue is 2000, the blur gets 2010 and is drawn after the rim that it
    // blends over.
    const Ref<Material> material = paint_->Clone();
    material->SetRenderQueue(paint_->renderQueue() + kAfterTheRim);
    material->SetBlend({Engine::BlendFactor::srcAlpha, Engine::BlendFactor::oneMinusSrcAlpha});
    material->SetTexture("_Aerography", bundle.GetObject<Texture>("texture"));
    material->SetTexture("_Mask", bundle.GetObject<Texture>("mask"));
    material->EnableKeyword("PAINT_MASK");
    blur_->renderer()->SetMaterial(material);
}

void Disk::ChangePaint(const Ref<Material>& paint) {
    paint_ = paint;
    paint_->SetVector("tavro_wheelData", mount_.shape());
    // Without a model the paint is only kept, and BaseModelPocess applies it when the rim arrives.
    if (model_) {
        SurfaceParams::Repaint(*model_, paint_);
    }
}

void Disk::UpdateRotaton(const Quaternion& rotation, float angularSpeed) {
    if (model_.inPlay()) {
        hide_->SetActive(angularSpeed <= kSpokesHiddenAbove);
        blur_->SetActive(angularSpeed > kBlurShownAbove);
        model_->SetLocalRotation(rotation);
    }
}

}  // namespace Tavro
