/*
 * Decides which material an element draws with and pushes its colour, crop, render modes and
 * perspective into it. While `materialIsCommon_` is set, per-vertex values live in the renderer
 * and keyword, blend, shader or main texture changes pick another common material by its look;
 * otherwise both go straight into `material_`. Calling `material()` moves the element from the
 * first state to the second, and only `TakeMaterial` moves it back. Setters whose values have no
 * place in the renderer or the look go through `material()`, so they cost the element its common
 * material. Values that can be read back are kept in `extras_`, which is created only once a value
 * differs from its default.
 */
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

// A removed element may have no material, and then `RequiredMaterial` returns null instead of
// throwing, so the write is skipped here.
void SetVector(Engine::Material* material, Engine::PropertyId id, Vector4 value) {
    if (material) {
        material->SetVector(id, value);
    }
}

/// The keywords that the render modes switch.
constexpr std::uint64_t kModeKeywords =
    Keywords::kSaturation.bit() | Keywords::kAlphaClip.bit() | Keywords::kTintMultiply.bit() |
    Keywords::kTintOverlay.bit() | Keywords::kVertexMatrix.bit() | Keywords::kVertexPerspective.bit() |
    Keywords::kMaskStencil.bit() | Keywords::kMaskMotion.bit() | Keywords::kMeshColor.bit();

/// What `RenderMode_Reset` leaves of them.
constexpr std::uint64_t kResetKeywords = Keywords::kTintMultiply.bit();

}  // namespace

void Element::TakeMaterial() {
    TakeMaterial(ElementPool::shaderNormal());
}

// A new element draws with the material of its look that others draw with too, and keeps its colour, crop
// and the like in its renderer, until something that only a material of its own can hold is asked of it.
void Element::TakeMaterial(const Ref<Engine::Shader>& shader) {
    if (!shader) {
        throw std::invalid_argument("gui shader is null");
    }
    materialIsShared_ = false;
    // The common path needs a renderer to hold the element's own values. Without one the element
    // gets a material of its own at once.
    Engine::Renderer* renderer = cashedObject_ ? gameObject().renderer() : nullptr;
    if (!renderer) {
        SetMaterial(ElementPool::GetMaterial(shader));
        RenderMode_Reset();
        return;
    }
    // The own values and the flag must both be in place before `RenderMode_Reset`, which writes
    // the crop through `SetVertexValue` and would otherwise write it into the material that others
    // share.
    renderer->StartOwnValues();
    materialIsCommon_ = true;
    // The look starts with the keywords that the reset leaves, so `ChangeKeywords` in
    // `RenderMode_Reset` finds nothing to change and asks for no second material.
    Engine::MaterialLook look{
        .shader = shader.get(), .keywords = kResetKeywords, .blend = shader->traits().blend};
    ShowMaterial(ElementPool::CommonMaterial(look));
    RenderMode_Reset();
}

// Asking for the material is not a plain read: an element on a common material leaves it here for
// a copy that it may change alone. Code that only wants to look should use `material_` or
// `drawnValue`.
const Ref<Engine::Material>& Element::material() {
    if (materialIsCommon_) {
        const Ref<Engine::Material> own = ElementPool::GetMaterial(Ref<Engine::Shader>(&material_->shader()));
        own->CopyFrom(*material_);
        Engine::Renderer& renderer = *gameObject().renderer();
        // The renderer's values are copied into the new material before they are dropped, so
        // colour, crop and the like carry over unchanged.
        own->SetVertexValues(*renderer.ownValues());
        renderer.DropOwnValues();
        materialIsCommon_ = false;
        ShowMaterial(own);
    }
    return material_;
}

// Ids below `kPerVertexCount` are read from the renderer while the material is common, because the
// material doesn't hold this element's values for them. With no material the answer is a zero
// vector.
Vector4 Element::drawnValue(Engine::PropertyId id) const {
    if (materialIsCommon_ && id.index() < Engine::Property::kPerVertexCount) {
        return (*gameObject().renderer()->ownValues())[id.index()];
    }
    return material_ ? material_->GetVector(id) : Vector4();
}

// On a common material the id indexes the renderer's values unchecked, so pass only ids below
// `kPerVertexCount`.
void Element::SetVertexValue(Engine::PropertyId id, Vector4 value) {
    if (materialIsCommon_) {
        (*gameObject().renderer()->EditOwnValues())[id.index()] = value;
    } else if (material_) {
        material_->SetVector(id, value);
    }
}

// Bits outside `mask` stay as they are, and bits of `values` outside it are ignored. With multiply
// on, a mask of multiply and overlay and a value of overlay, multiply is cleared and overlay set
// in one step.
void Element::ChangeKeywords(std::uint64_t mask, std::uint64_t values) {
    if (materialIsCommon_) {
        Engine::MaterialLook look = material_->look();
        const std::uint64_t keywords = (look.keywords & ~mask) | (values & mask);
        if (keywords != look.keywords) {
            look.keywords = keywords;
            ShowMaterial(ElementPool::CommonMaterial(look));
        }
    } else if (material_) {
        material_->SetKeywords(mask, values);
    }
}

// A common material is never edited, since others draw with it. A copy of its look is changed and
// the material for that look is shown instead, or nothing happens if the look is the same.
void Element::ChangeBlend(Engine::Blend blend) {
    if (materialIsCommon_) {
        Engine::MaterialLook look = material_->look();
        if (look.blend != blend) {
            look.blend = blend;
            ShowMaterial(ElementPool::CommonMaterial(look));
        }
    } else if (material_) {
        material_->SetBlend(blend);
    }
}

void Element::SetShader(const Ref<Engine::Shader>& shader) {
    if (materialIsCommon_ && shader) {
        Engine::MaterialLook look = material_->look();
        if (look.shader != shader.get()) {
            look.shader = shader.get();
            ShowMaterial(ElementPool::CommonMaterial(look));
        }
    } else if (material_) {
        material_->SetShader(shader);
    }
}

void Element::SetMainTexture(Ref<Engine::Texture> texture) {
    if (materialIsCommon_) {
        Engine::MaterialLook look = material_->look();
        if (look.mainTexture != texture.get()) {
            look.mainTexture = texture.get();
            ShowMaterial(ElementPool::CommonMaterial(look));
        }
    } else if (material_) {
        material_->SetMainTexture(std::move(texture));
    }
}

// `SetMaterial` leaves this flag alone, so it stays set until `TakeMaterial` clears it.
Element& Element::SetSharedMaterial(Ref<Engine::Material> material) {
    materialIsShared_ = true;
    return SetMaterial(std::move(material));
}

Element& Element::SetMaterial(Ref<Engine::Material> material) {
    if (!cashedObject_) {
        return *this;
    }
    // The renderer's own values go with the common material only. They are dropped so that the
    // given material's values count, and later writes go directly into it.
    if (Engine::Renderer* renderer = gameObject().renderer()) {
        renderer->DropOwnValues();
    }
    materialIsCommon_ = false;
    ShowMaterial(std::move(material));
    return *this;
}

// Callers must make sure that there is a game object. The renderer is given the material first,
// because the move below empties the parameter.
void Element::ShowMaterial(Ref<Engine::Material> material) {
    if (Engine::Renderer* renderer = gameObject().renderer()) {
        renderer->SetMaterial(material);
    }
    material_ = std::move(material);
}

// Throws for a living element without a material, but may return null for a removed one, so
// callers must check the result. It also takes the element off a common material.
Engine::Material* Element::RequiredMaterial() {
    if (!material_ && !removed()) {
        throw std::logic_error("Element " + name_ + " has no material");
    }
    return material().get();
}

Element& Element::SetColor(Rgba color) {
    color_ = color;
    SetVertexValue(Property::kColor, color);
    return *this;
}

Element& Element::RenderMode_Reset() {
    if (material_) {
        // Every mode at its first value, which of all their keywords leaves only the multiplied tint.
        ChangeKeywords(kModeKeywords, kResetKeywords);
        Render_Blending(RMode_Blending::normal);
        SetTextureOffsetScale({0, 0, 1, 1});
    }
    return *this;
}

/// Switches the keyword on for the mode `wanted`, and off for any other but `dontChange`.
template <class Mode>
void Element::Switch(Engine::Keyword keyword, Mode mode, Mode wanted) {
    if (mode != Mode::dontChange) {
        ChangeKeywords(keyword.bit(), mode == wanted ? keyword.bit() : 0);
    }
}

// Switches a pair of keywords that exclude each other. A mode that matches neither, such as
// `disabled`, turns both off, and `dontChange` leaves both alone. Both bits go in one call, so a
// common material is not looked up for a state halfway between.
template <class Mode>
void Element::Switch(Engine::Keyword first, Engine::Keyword second, Mode mode, Mode wantsFirst,
                     Mode wantsSecond) {
    if (mode != Mode::dontChange) {
        ChangeKeywords(first.bit() | second.bit(),
                       (mode == wantsFirst ? first.bit() : 0) | (mode == wantsSecond ? second.bit() : 0));
    }
}

Element& Element::Render_Correction(RMode_Correction mode) {
    Switch(Keywords::kSaturation, Keywords::kAlphaClip, mode, RMode_Correction::saturation,
           RMode_Correction::alphaSmoothStep);
    return *this;
}

Element& Element::Render_Tint(RMode_TintColor mode) {
    Switch(Keywords::kTintMultiply, Keywords::kTintOverlay, mode, RMode_TintColor::multiplay,
           RMode_TintColor::overlay);
    return *this;
}

Element& Element::Render_VertexProcessing(RMode_VetrexProcess mode) {
    Switch(Keywords::kVertexMatrix, Keywords::kVertexPerspective, mode, RMode_VetrexProcess::morphMatrix,
           RMode_VetrexProcess::perspectiveMatrix);
    return *this;
}

Element& Element::Render_Mask(RMode_Mask mode) {
    Switch(Keywords::kMaskStencil, Keywords::kMaskMotion, mode, RMode_Mask::stensil, RMode_Mask::motion);
    return *this;
}

Element& Element::Render_MeshColor(RMode_MeshColor mode) {
    Switch(Keywords::kMeshColor, mode, RMode_MeshColor::multiplay);
    return *this;
}

// With normal blending, a source alpha of 0.25 gives a quarter of the element and three quarters
// of what lies behind; additive sums the two. Any other mode keeps the present blend.
void Element::Render_Blending(RMode_Blending mode) {
    if (mode == RMode_Blending::normal) {
        ChangeBlend({BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha});
    } else if (mode == RMode_Blending::additive) {
        ChangeBlend({BlendFactor::one, BlendFactor::one});
    }
}

int Element::renderQueue() const {
    return material_ ? material_->renderQueue() : Engine::RenderQueue::kTransparent;
}

Element& Element::SetRenderQueue(int queue) {
    ForSubtree([queue](Element& element) {
        // Comparing first matters: `material()` would give the element a material of its own even
        // where the queue is already right.
        if (element.material_ && element.renderQueue() != queue) {
            element.material()->SetRenderQueue(queue);
        }
    });
    return *this;
}

Vector4 Element::textureOffsetScale() const {
    return extras_ ? extras_->textureOffset : Vector4(0, 0, 1, 1);
}

Element& Element::SetTextureOffsetScale(Vector4 offsetScale) {
    // A default value needs no extras, but once they exist it must be stored too, or the getter
    // would go on returning the old one.
    if (extras_ || offsetScale != Vector4(0, 0, 1, 1)) {
        extras().textureOffset = offsetScale;
    }
    SetVertexValue(Property::kUvOffset, offsetScale);
    return *this;
}

float Element::saturation() const {
    return extras_ ? extras_->correctionData.x : 0;
}

// Saturation shares one vector with the alpha step, so the whole vector is sent each time. After
// `SetAlphaSmoothStep(0.2, 0.8)`, a saturation of 0.5 sends x 0.5, y 0.2 and z 0.8. This sets only
// the value; the keyword is switched by `Render_Correction`.
Element& Element::SetSaturation(float saturation) {
    Vector4 correction(saturation, 0, 0, 0);
    if (extras_ || saturation != 0) {
        extras().correctionData.x = saturation;
        correction = extras_->correctionData;
    }
    SetVector(material().get(), "_CorrectionData", correction);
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

// Turns two corners into an origin and a size: corners (0.25, 0.5) and (0.75, 1) become (0.25,
// 0.5, 0.5, 0.5).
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
    SetVertexValue(Property::kMeshMatrix, matrix);
    return *this;
}

Vector2 Element::perspectiveCenter() const {
    return extras_ ? extras_->perspectiveCenter : Vector2();
}

Element& Element::SetPerspectiveCenter(Vector2 center) {
    if (extras_ || center != Vector2()) {
        extras().perspectiveCenter = center;
    }
    SetVertexValue(Property::kPerspectiveCenter, {center, 0, 0});
    return *this;
}

// The matrix (1, 1, 0, 0) is what `SetPerspectiveRotation` yields for zero angles and a scale of
// 1, so switching the mode on starts from no rotation.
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

// Angles are in radians, and the y angle drives the first and last numbers while x drives the
// middle two. For angles (0, π/3), scale 1 and `zFactor` 0.5 the matrix is about (0.5, 1, 0,
// 0.433).
Element& Element::SetPerspectiveRotation(const PerspectiveParams& params) {
    const Vector2 angle = params.angle;
    return SetPerspectiveMatrix(params.pivot,
                                {std::cos(angle.y) * params.scale, params.scale * std::cos(angle.x),
                                 std::sin(angle.x) * params.zFactor, std::sin(angle.y) * params.zFactor});
}

// Only the vertex keywords are switched off; the centre and matrix stay stored and can still be
// read.
Element& Element::RemoveParspective() {
    ForSubtree([](Element& element) { element.Render_VertexProcessing(RMode_VetrexProcess::disabled); });
    return *this;
}

// Draws this element's node once into a new texture of its size, with fractions of a pixel cut
// off.
Ref<Engine::Texture> Element::GetSnapshot() {
    const Engine::Node& subject = gameObject();
    const Ref<Engine::RenderTexture> picture =
        Make<Engine::RenderTexture>(Truncate(v2Size_.x), Truncate(v2Size_.y));

    const Ref<Engine::Node> holder = Make<Engine::Node>("snapshotCamera");
    const Ref<Engine::Camera> camera = holder->AddComponent<Engine::Camera>();
    // The camera is kept disabled because it is wanted for the single explicit `Render` call
    // below, after its mask, target and view are set.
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
