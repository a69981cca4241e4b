#include <cmath>
#include <stdexcept>

#include "core/numbers.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "ui/camera_gui.h"
#include "ui/cashed_object.h"
#include "ui/element/extras.h"
#include "ui/element_pool.h"

namespace YarroSDK::UI {
namespace {

namespace Keywords = Engine::Keywords;
namespace Property = Engine::Property;
using Engine::BlendFactor;

void SetVector(Engine::Material* material, Engine::PropertyId id, Vector4 value) {
    if (material) {
        material->SetVector(id, value);
    }
}

/// Switches the keyword on for the mode `wanted`, and off for any other but `dontChange`.
template <class Mode>
void Switch(const Ref<Engine::Material>& material, Engine::Keyword keyword, Mode mode, Mode wanted) {
    if (material && mode != Mode::dontChange) {
        material->SetKeyword(keyword, mode == wanted);
    }
}

/// The keywords that the render modes switch.
constexpr std::uint64_t kModeKeywords =
    Keywords::kSaturation.bit() | Keywords::kAlphaClip.bit() | Keywords::kTintMultiply.bit() |
    Keywords::kTintOverlay.bit() | Keywords::kVertexMatrix.bit() | Keywords::kVertexPerspective.bit() |
    Keywords::kMaskStencil.bit() | Keywords::kMaskMotion.bit() | Keywords::kMeshColor.bit();

}  // namespace

void Element::TakeMaterial() {
    TakeMaterial(ElementPool::shaderNormal());
}

void Element::TakeMaterial(const Ref<Engine::Shader>& shader) {
    materialIsShared_ = false;
    SetMaterial(ElementPool::GetMaterial(shader));
    RenderMode_Reset();
}

Element& Element::SetSharedMaterial(Ref<Engine::Material> material) {
    materialIsShared_ = true;
    return SetMaterial(std::move(material));
}

Element& Element::SetMaterial(Ref<Engine::Material> material) {
    if (!cashedObject_) {
        return *this;
    }
    if (Engine::Renderer* renderer = gameObject().renderer()) {
        renderer->SetMaterial(material);
    }
    material_ = std::move(material);
    return *this;
}

Engine::Material* Element::RequiredMaterial() const {
    if (!material_ && !removed()) {
        throw std::logic_error("Element " + name_ + " has no material");
    }
    return material_.get();
}

Element& Element::SetColor(Rgba color) {
    color_ = color;
    SetVector(material_.get(), Property::kColor, color);
    return *this;
}

Element& Element::RenderMode_Reset() {
    if (material_) {
        // Every mode at its first value, which of all their keywords leaves only the multiplied tint.
        material_->SetKeywords(kModeKeywords, Keywords::kTintMultiply.bit());
        Render_Blending(RMode_Blending::normal);
        SetTextureOffsetScale({0, 0, 1, 1});
    }
    return *this;
}

Element& Element::Render_Correction(RMode_Correction mode) {
    Switch(material_, Keywords::kSaturation, mode, RMode_Correction::saturation);
    Switch(material_, Keywords::kAlphaClip, mode, RMode_Correction::alphaSmoothStep);
    return *this;
}

Element& Element::Render_Tint(RMode_TintColor mode) {
    Switch(material_, Keywords::kTintMultiply, mode, RMode_TintColor::multiplay);
    Switch(material_, Keywords::kTintOverlay, mode, RMode_TintColor::overlay);
    return *this;
}

Element& Element::Render_VertexProcessing(RMode_VetrexProcess mode) {
    Switch(material_, Keywords::kVertexMatrix, mode, RMode_VetrexProcess::morphMatrix);
    Switch(material_, Keywords::kVertexPerspective, mode, RMode_VetrexProcess::perspectiveMatrix);
    return *this;
}

Element& Element::Render_Mask(RMode_Mask mode) {
    Switch(material_, Keywords::kMaskStencil, mode, RMode_Mask::stensil);
    Switch(material_, Keywords::kMaskMotion, mode, RMode_Mask::motion);
    return *this;
}

Element& Element::Render_MeshColor(RMode_MeshColor mode) {
    Switch(material_, Keywords::kMeshColor, mode, RMode_MeshColor::multiplay);
    return *this;
}

void Element::Render_Blending(RMode_Blending mode) {
    if (material_ && mode == RMode_Blending::normal) {
        material_->SetBlend({BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha});
    } else if (material_ && mode == RMode_Blending::additive) {
        material_->SetBlend({BlendFactor::one, BlendFactor::one});
    }
}

int Element::renderQueue() const {
    return material_ ? material_->renderQueue() : Engine::RenderQueue::kTransparent;
}

Element& Element::SetRenderQueue(int queue) {
    ForSubtree([queue](Element& element) {
        if (element.material_) {
            element.material_->SetRenderQueue(queue);
        }
    });
    return *this;
}

Vector4 Element::textureOffsetScale() const {
    return extras_ ? extras_->textureOffset : Vector4(0, 0, 1, 1);
}

Element& Element::SetTextureOffsetScale(Vector4 offsetScale) {
    if (extras_ || offsetScale != Vector4(0, 0, 1, 1)) {
        extras().textureOffset = offsetScale;
    }
    SetVector(material_.get(), Property::kUvOffset, offsetScale);
    return *this;
}

float Element::saturation() const {
    return extras_ ? extras_->correctionData.x : 0;
}

Element& Element::SetSaturation(float saturation) {
    Vector4 correction(saturation, 0, 0, 0);
    if (extras_ || saturation != 0) {
        extras().correctionData.x = saturation;
        correction = extras_->correctionData;
    }
    SetVector(material_.get(), "_CorrectionData", correction);
    return *this;
}

Element& Element::SetAlphaSmoothStep(float min, float max) {
    Vector4 correction(0, min, max, 0);
    if (extras_ || min != 0 || max != 0) {
        extras().correctionData.y = min;
        extras_->correctionData.z = max;
        correction = extras_->correctionData;
    }
    SetVector(RequiredMaterial(), "_CorrectionData", correction);
    return *this;
}

Element& Element::SetStencilTexture(Ref<Engine::Texture> texture) {
    if (Engine::Material* material = RequiredMaterial()) {
        material->SetTexture("_Mask", std::move(texture));
    }
    return *this;
}

Element& Element::SetStencilProjection(Vector4 projection) {
    SetVector(RequiredMaterial(), "_mask_Projection", projection);
    return *this;
}

Element& Element::SetStencilSegments(Vector4 segment) {
    SetVector(RequiredMaterial(), "_stancil_UV", segment);
    return *this;
}

Element& Element::SetStencilSegments(const StyleRect& uv) {
    return SetStencilSegments(Vector4(uv.topLeft(), uv.bottomRight() - uv.topLeft()));
}

Element& Element::SetStencilFade(float lower, float upper) {
    SetVector(RequiredMaterial(), "_stancil_Threashold", {lower, upper, 0, 0});
    return *this;
}

Element& Element::SetMotionOffset(Vector2 offset) {
    SetVector(RequiredMaterial(), "_mask_FlowOffset", {offset, 0, 0});
    return *this;
}

Vector4 Element::matrixMeshModif() const {
    return extras_ ? extras_->matrixMeshModif : Vector4();
}

Element& Element::SetMatrixMeshModif(Vector4 matrix) {
    if (extras_ || matrix != Vector4()) {
        extras().matrixMeshModif = matrix;
    }
    SetVector(material_.get(), Property::kMeshMatrix, matrix);
    return *this;
}

Vector2 Element::perspectiveCenter() const {
    return extras_ ? extras_->perspectiveCenter : Vector2();
}

Element& Element::SetPerspectiveCenter(Vector2 center) {
    if (extras_ || center != Vector2()) {
        extras().perspectiveCenter = center;
    }
    SetVector(material_.get(), Property::kPerspectiveCenter, {center, 0, 0});
    return *this;
}

Element& Element::PrepareToPerspective() {
    ForSubtree([](Element& element) {
        element.Render_VertexProcessing(RMode_VetrexProcess::perspectiveMatrix)
            .SetMatrixMeshModif({1, 1, 0, 0});
    });
    return *this;
}

Element& Element::SetPerspectiveMatrix(Vector2 center, Vector4 matrix) {
    ForSubtree([&](Element& element) { element.SetPerspectiveCenter(center).SetMatrixMeshModif(matrix); });
    return *this;
}

Element& Element::SetPerspectiveRotation(const PerspectiveParams& params) {
    const Vector2 angle = params.angle;
    return SetPerspectiveMatrix(params.pivot,
                                {std::cos(angle.y) * params.scale, params.scale * std::cos(angle.x),
                                 std::sin(angle.x) * params.zFactor, std::sin(angle.y) * params.zFactor});
}

Element& Element::RemoveParspective() {
    ForSubtree([](Element& element) { element.Render_VertexProcessing(RMode_VetrexProcess::disabled); });
    return *this;
}

Ref<Engine::Texture> Element::GetSnapshot() {
    const Engine::Node& subject = gameObject();
    const Ref<Engine::RenderTexture> picture =
        Make<Engine::RenderTexture>(Truncate(v2Size_.x), Truncate(v2Size_.y));

    const Ref<Engine::Node> holder = Make<Engine::Node>("snapshotCamera");
    const Ref<Engine::Camera> camera = holder->AddComponent<Engine::Camera>();
    camera->enabled = false;
    camera->cullingMask = 1u << kInterfaceLayer;
    camera->background = kTransparent;
    camera->target = picture;
    camera->pixelView = {v2Position_ + CameraGUI::kViewShift, v2Size_};
    camera->Render(&subject);
    holder->Remove();
    return picture;
}

}  // namespace YarroSDK::UI
