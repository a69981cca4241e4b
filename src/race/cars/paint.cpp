/*
 * Turns a paint id into a description of its look, and that into materials for one user. GetPaint
 * picks the kind from the id's pool, out of tables or map names, and loads no texture; Prepare
 * builds the material for that kind and borrows its maps. Cube map, aerography and the wheel flag
 * are kept in the Paint itself and written to the material by ApplyCommonSettings, so they can be
 * set before or after Prepare.
 */
#include "race/cars/paint.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace Tavro {

using Engine::Material;
using Engine::Texture;

namespace {

// In the order of their ids.
constexpr Paint_Gloss kGlossPaints[] = {
    {{0.95f, 0.95f, 0.95f}, {0.6f, 0.6f, 0.6f}, 0.1f, 0.6f},           // white
    {{0.085f, 0.085f, 0.085f}, {0.01f, 0.01f, 0.01f}, 0.3f, 0.7f},     // black
    {{0.274f, 0.266f, 0.321f}, {0.149f, 0.142f, 0.191f}, 0.2f, 0.6f},  // antracit
    {{0.086f, 0.376f, 0.749f}, {0.068f, 0.317f, 0.589f}, 0.2f, 0.6f},  // jeence
    {{0.985f, 0.698f, 0.07f}, {0.823f, 0.567f, 0}, 0.1f, 0.7f},        // mustard
    {{0.196f, 0.003f, 0.494f}, {0.141f, 0, 0.326f}, 0.2f, 0.7f},       // persianBlue
    {{0.003f, 0.525f, 0.478f}, {0, 0.376f, 0.319f}, 0.2f, 0.7f},       // pine
    {{0.882f, 0.172f, 0.192f}, {0.688f, 0.072f, 0.092f}, 0.1f, 0.8f},  // alizarin
    {{0.56f, 0.788f, 0.25f}, {0.438f, 0.681f, 0.106f}, 0.2f, 0.7f},    // yellogreen
    {{0.8f, 0, 0.004f}, {0.482f, 0, 0.002f}, 0.3f, 0.8f},              // transRed
    {{0.95f, 0.95f, 0}, {0.845f, 0.845f, 0}, 0.3f, 0.8f},              // yellow
    {{0.325f, 0.223f, 0.156f}, {0.184f, 0.126f, 0.088f}, 0.3f, 0.8f},  // nut
    {{0.333f, 0.333f, 0.333f}, {0.223f, 0.223f, 0.23f}, 0.2f, 0.8f},   // gray
    {{0.396f, 0.337f, 0.709f}, {0.296f, 0.252f, 0.532f}, 0.2f, 0.6f},  // lightViolete
    {{0.949f, 0.403f, 0.141f}, {0.702f, 0.234f, 0.009f}, 0.2f, 0.6f},  // carrot
    {{0.701f, 0.745f, 0.125f}, {0.523f, 0.56f, 0}, 0.1f, 0.7f},        // pearYellow
    {{0.003f, 0.549f, 0.945f}, {0, 0.394f, 0.679f}, 0.1f, 0.8f},       // aqua
    {{0.894f, 0.89f, 0.529f}, {0.745f, 0.741f, 0.38f}, 0.2f, 0.7f},    // canary
    {{1, 0.258f, 0.196f}, {0.645f, 0.105f, 0.059f}, 0.3f, 0.8f},       // caral
    {{0.698f, 0.698f, 0.698f}, {0.546f, 0.546f, 0.546f}, 0.1f, 0.8f},  // lightGray
    {{0.07f, 0.043f, 0.56f}, {0.049f, 0.03f, 0.397f}, 0.2f, 0.8f},     // ultramarine
    {{0.025f, 0.9f, 0.025f}, {0.187f, 0.652f, 0.187f}, 0.2f, 0.7f},    // limeGreen
    {{0.937f, 0.886f, 0.713f}, {0.766f, 0.703f, 0.61f}, 0.2f, 0.7f},   // weet
    {{0.262f, 0.819f, 0.95f}, {0.141f, 0.584f, 0.688f}, 0.1f, 0.8f},   // sky
};

// Read by distance from metallic_red, so the order is that of the ids, and a new metallic id needs
// its entry here.
constexpr float kMetallicLdrReflections[] = {0.4f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f,
                                             0.3f, 0.4f, 0.3f, 0.3f, 0.5f, 0.5f};

// Gives a table index, which works only while the ids of a pool follow one another without gaps.
int Distance(PaintID from, PaintID to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

Paint::Kind KindOf(PaintID id) {
    switch (PoolOf(id)) {
        // gloss_white gives 0, the first row. Each gloss id must have its row in the table.
        case PaintPool::gloss: return kGlossPaints[Distance(PaintID::gloss_white, id)];
        case PaintPool::mate:
            // Mate maps are numbered by the id's own value, metallic ones by their place in the
            // pool. Giving a mate id another value therefore changes the maps it asks for.
            return Paint_Mate{.maps = fmt::format("mate/mate_{}", static_cast<int>(id)),
                              .rougness = id == PaintID::mate_caramel ? 8.0f : 9.0f,
                              .hdrReflections = 1.5f};
        case PaintPool::metallic: {
            // File numbers start at 1 and the table at 0: metallic_red has index 0, which gives
            // the maps metallic/metallic_1 and LDR reflections of 0.4.
            const int index = Distance(PaintID::metallic_red, id);
            return Paint_Metallic{.maps = fmt::format("metallic/metallic_{}", index + 1),
                                  .rougness = id == PaintID::metallic_oil ? 3.0f : 1.0f,
                                  .ldrReflections = kMetallicLdrReflections[index],
                                  .hdrReflections = 0.8f};
        }
        case PaintPool::glass: return Glass{{0.87f, 0.87f, 0.87f, 1}};
        // Whatever id comes in, a kind comes out, and GetPaint relies on this for `missed`.
        default: return Paint_Mate{.maps = "system/missed", .rougness = 7, .hdrReflections = 0.8f};
    }
}

/// The materials that use a map are all that keeps it loaded.
Ref<Texture> LockTexture(const std::string& id) {
    return Engine::Resources::Borrow<Texture>("textures/paint/" + id);
}

// Serves any kind that has maps, rougness and hdrReflections. Maps of metallic/metallic_1 borrow
// textures/paint/metallic/metallic_1_ambient and the same name with _brdf.
template <class MappedPaint>
Ref<Material> MappedMaterial(std::string_view shader, const MappedPaint& paint) {
    Ref<Material> material = Make<Material>(shader);
    material->SetTexture("_AmbientMap", LockTexture(paint.maps + "_ambient"));
    material->SetTexture("_BRDFMap", LockTexture(paint.maps + "_brdf"));
    material->SetFloat("_Rougnes", paint.rougness);
    material->SetFloat("_HDR_Reflections", paint.hdrReflections);
    return material;
}

Ref<Material> MaterialOf(const Paint_Gloss& paint) {
    Ref<Material> material = Make<Material>("tavro2/paint/gloss");
    material->SetColor({paint.color, 1});
    material->SetColor("_Color2", {paint.color2, 1});
    material->SetFloat("_LDR_Reflections", paint.ldrReflections);
    material->SetFloat("_HDR_Reflections", paint.hdrReflections);
    return material;
}

Ref<Material> MaterialOf(const Paint_Mate& paint) {
    return MappedMaterial("tavro2/paint/mate", paint);
}

Ref<Material> MaterialOf(const Paint_Metallic& paint) {
    Ref<Material> material = MappedMaterial("tavro2/paint/metallic", paint);
    material->SetFloat("_LDR_Reflections", paint.ldrReflections);
    return material;
}

Ref<Material> MaterialOf(const Glass& glass) {
    Ref<Material> material = Make<Material>("tavro2/common/glass/Multiplay");
    material->SetColor(glass.color);
    return material;
}

}  // namespace

Paint Paint::GetPaint(PaintID id) {
    if (id != PaintID::missed && PoolOf(id) == PaintPool::system) {
        Engine::Log::Debug("unkonwo paint " + EnumName(id));
        // Replaced before the return, so that the stored id and the kind agree.
        id = PaintID::missed;
    }
    return {id, KindOf(id)};
}

Paint Paint::GetPaint(PaintID primary, PaintID secondary) {
    // Only `missed` yields to the secondary. An unknown primary does not: it is logged and becomes
    // `missed`, even if the secondary is a good paint.
    return GetPaint(primary != PaintID::missed ? primary : secondary);
}

std::vector<PaintID> Paint::GetByPool(PaintPool pool) {
    std::vector<PaintID> paints = EnumValues<PaintID>();
    // `missed` is left out by name, so it is not offered even when its own pool is asked for.
    std::erase_if(paints, [&](PaintID id) { return id == PaintID::missed || PoolOf(id) != pool; });
    return paints;
}

void Paint::Prepare() {
    // The overload follows from the kind that the variant holds, so a new kind without a
    // MaterialOf that takes it does not compile.
    material_ = std::visit([](const auto& kind) { return MaterialOf(kind); }, kind_);
    if (std::holds_alternative<Glass>(kind_)) {
        addMaterial_ = Make<Material>("tavro2/common/glass/Reflection");
    }
    // The material is new and has none of the values set earlier, so this must come after it is
    // made.
    ApplyCommonSettings();
}

void Paint::PrepareToWheels() {
    // Nothing sets the flag back: a paint once prepared for wheels stays so, through Remove and
    // another Prepare too.
    forWheels_ = true;
    ApplyCommonSettings();
}

void Paint::SetCubemap(Ref<Texture> cubemap) {
    cubemap_ = std::move(cubemap);
    ApplyCommonSettings();
}

void Paint::SetAerography(Ref<Texture> texture) {
    aeroTexture_ = std::move(texture);
    ApplyCommonSettings();
}

void Paint::Remove() {
    // The kind, the textures and the flag stay, so Prepare can build the materials again.
    material_ = nullptr;
    addMaterial_ = nullptr;
}

void Paint::ApplyCommonSettings() const {
    // Before Prepare and after Remove there is no material, and the setters only store their
    // value. Otherwise all three are written each time, so their order does not matter.
    if (material_) {
        material_->SetTexture("_Cube", cubemap_);
        material_->SetTexture("_Aerography", aeroTexture_);
        material_->SetKeyword("PAINT_WHEEL", forWheels_);
    }
}

}  // namespace Tavro
