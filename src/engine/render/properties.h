#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "core/vectors.h"

namespace YarroSDK::Engine {

class Texture;

/// The name of a shader's uniform, as a number. Making one from text costs a look-up, so code that runs for
/// every element keeps its ids in constants.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr explicit PropertyId(int index) : index_(static_cast<std::uint16_t>(index)) {}

    constexpr std::size_t index() const { return index_; }
    const std::string& name() const;
    bool operator==(const PropertyId&) const = default;

private:
    std::uint16_t index_;
};

/// The properties that every material has a place for.
namespace Property {

// In the interface these five travel with the vertices, so materials that differ in them still share a draw.
constexpr PropertyId kColor{0};              ///< "_Color"; starts white.
constexpr PropertyId kUvOffset{1};           ///< "_uvOffset": offset, then scale; starts (0, 0, 1, 1).
constexpr PropertyId kCrop{2};               ///< "_Crop": (-left, -top, right, bottom); starts wide open.
constexpr PropertyId kMeshMatrix{3};         ///< "_MeshModifMatrix"
constexpr PropertyId kPerspectiveCenter{4};  ///< "_MeshModifPetcpectiveCenter"
constexpr std::size_t kPerVertexCount = 5;

constexpr PropertyId kMainTexture{5};       ///< "_MainTex"
constexpr PropertyId kSourceBlend{6};       ///< "_MySrcMode": a `BlendFactor`'s number.
constexpr PropertyId kDestinationBlend{7};  ///< "_MyDstMode"

}  // namespace Property

/// The values of the properties that travel with the vertices, by the index of their ids.
using VertexValues = std::array<Vector4, Property::kPerVertexCount>;

/// As a material starts: white, no uv offset at scale one, a crop far beyond any screen, the identity matrix.
inline const VertexValues kStartingVertexValues{kWhite, Vector4(0, 0, 1, 1), Vector4(32000),
                                                Vector4(1, 1, 0, 0), Vector4(0)};

/// A switch that selects a variant of a shader, as one bit. The game has room for 64.
class Keyword {
public:
    Keyword(std::string_view name);
    Keyword(const char* name) : Keyword(std::string_view(name)) {}
    constexpr explicit Keyword(int index) : index_(static_cast<std::uint8_t>(index)) {}

    constexpr std::uint64_t bit() const { return std::uint64_t{1} << index_; }
    const std::string& name() const;

private:
    std::uint8_t index_;
};

namespace Keywords {

// The interface's batcher applies these three itself, whatever the shader.
constexpr Keyword kVertexMatrix{0};       ///< "SGUI_VETREX_PROCESS_MATRIX"
constexpr Keyword kVertexPerspective{1};  ///< "SGUI_VETREX_PROCESS_PERSPECTIVE"
constexpr Keyword kMeshColor{2};          ///< "SGUI_MESH_COLOR_MULTIPLAY"

constexpr Keyword kSaturation{3};    ///< "SGUI_CORRECTION_SATURATION"
constexpr Keyword kAlphaClip{4};     ///< "SGUI_CORRECTION_ALPHA_CLIP"
constexpr Keyword kTintMultiply{5};  ///< "SGUI_TINT_MULTIPLAY"
constexpr Keyword kTintOverlay{6};   ///< "SGUI_TINT_OVERLAY"
constexpr Keyword kMaskStencil{7};   ///< "SGUI_MASK_STENCIL"
constexpr Keyword kMaskMotion{8};    ///< "SGUI_MASK_MOTION"

// The renderer sets these itself.
constexpr Keyword kAdditive{9};     ///< "ADDITIVE": blending is one and one, which does not weigh by alpha.
constexpr Keyword kBatched{10};     ///< "UI_BATCH": the vertices come from the interface's batcher.
constexpr Keyword kUntextured{11};  ///< "UNTEXTURED": the material has no "_MainTex".

constexpr std::uint64_t kAppliedByBatcher = kVertexMatrix.bit() | kVertexPerspective.bit() | kMeshColor.bit();

}  // namespace Keywords

/// A few values and textures by name. Numbers, colours and vectors are all kept as four floats.
class PropertyTable {
public:
    /// Both tell whether that changed anything.
    bool Set(PropertyId id, Vector4 value);
    bool SetTexture(PropertyId id, Ref<Texture> texture);
    void Clear() {
        values_.clear();
        textures_.clear();
    }

    /// Null when not set.
    const Vector4* Find(PropertyId id) const;
    Texture* FindTexture(PropertyId id) const;

private:
    std::vector<std::pair<PropertyId, Vector4>> values_;
    std::vector<std::pair<PropertyId, Ref<Texture>>> textures_;
};

}  // namespace YarroSDK::Engine
