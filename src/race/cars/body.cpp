/*
 * Loads a skin's body prefab, instantiates it and dresses it in the skin's materials. Both ways of
 * loading end in AssetLoaded, which replaces an earlier model, prepares the new node tree, hands
 * it to the skin and only then raises onReady.
 */
#include "race/cars/body.h"

#include "engine/scene/prefab.h"
#include "engine/scene/renderer.h"
#include "framework/assets/bundle_descriptor.h"
#include "framework/dev_tools.h"
#include "race/cars/car_skin.h"
#include "race/cars/surface_params.h"

namespace Tavro {

using Engine::Node;
using Engine::Prefab;

Body::Body(CarSkin& skin) : skin_(skin) {}

void Body::Remove() {
    if (model_) {
        // The field is emptied before the call, so a second Remove finds no model.
        std::exchange(model_, nullptr)->Remove();
    }
    Object::Remove();
}

void Body::LoadAsset(BundleDescriptor& bundle, const std::string& name) {
    AssetLoaded(bundle.GetObjectOrNull<Prefab>(name), name);
}

void Body::LoadAssetAsync(BundleDescriptor& bundle, const std::string& name) {
    bundle.AsyncLoad<Prefab>(name,
                             {this, [this, name](const Ref<Prefab>& asset) { AssetLoaded(asset, name); }});
}

void Body::ChangePaint() {
    if (model_) {
        SurfaceParams::Repaint(*model_, skin_->mainPaint().material());
    }
}

void Body::AssetLoaded(const Ref<Prefab>& asset, const std::string& name) {
    // A load may finish after the body was removed, and a model instantiated then would have
    // nobody to remove it.
    if (removed()) {
        return;
    }
    if (!asset) {
        return DevTools::Report("Asset Tavro.Cars.Visual.CarSkin:" + name + " is null", " ",
                                ReportLevel::warning);
    }
    if (model_) {
        model_->Remove();
    }
    model_ = asset->Instantiate();
    PrepareLoadedObject(*model_);
    skin_->AppendPart(*model_);
    onReady.Raise();
}

void Body::PrepareLoadedObject(Node& object) {
    PrepareRenderers(object);
    // A dummy is a marker that the skin takes over, and the walk does not go on to its children.
    if (object.tag() == "dummy") {
        return skin_->RegisterDummy(object);
    }
    for (Node* child = object.firstChild(); child; child = child->nextSibling()) {
        PrepareLoadedObject(*child);
    }
}

void Body::PrepareRenderers(Node& object) {
    Engine::Renderer* renderer = object.renderer();
    if (!renderer) {
        return;
    }
    renderer->SetProbeAnchor(skin_->probesAnchor());
    // Only nodes on layer 0 are moved; a layer that the prefab chose is kept.
    if (object.layer() == 0) {
        object.SetLayer(CarSkin::kCarLayer);
    }

    const auto* surface = object.GetComponent<SurfaceParams>();
    if (!surface) {
        // Without surface parameters a renderer keeps its material, and only a node tagged as a
        // cube gets the body paint's reflections.
        if (object.tag() == "cube" && renderer->material()) {
            renderer->material()->SetTexture("_Cube", skin_->mainPaint().cubemap());
        }
    } else if (surface->materialType == MaterialType::car_paint) {
        renderer->SetMaterial(skin_->mainPaint().material());
    } else if (surface->materialType == MaterialType::car_glass) {
        renderer->SetMaterials({skin_->glassPaint().material(), skin_->glassPaint().addMaterial()});
    } else {
        surface->ApplaySharedMaterial(*renderer);
    }
}

}  // namespace Tavro
