#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "core/enum_names.h"
#include "core/json.h"
#include "core/object.h"
#include "core/vectors.h"

// Reads the JSON of docs/rendering.md. Artists write it by hand, so a mistake throws std::runtime_error and
// is not passed over.
namespace YarroSDK::Engine {

class Material;
class Node;
class Texture;
struct Lighting;
struct ParticleSettings;

constexpr std::string_view kDefaultShader = "Engine/Unlit";

/// The textures inside a model's file, which its descriptions may name by number.
using EmbeddedTextures = std::span<const Ref<Texture>>;

/// Throws unless the text is a JSON map.
Json ParseDescription(std::string_view text);
/// Throws if the map has a key that is not one of these.
void CheckKeys(const Json& map, std::initializer_list<std::string_view> known);

/// From a number, or a list of up to four. What is not given is the fallback's.
Vector4 ReadVector(const Json& value, Vector4 fallback = {});
Ref<Texture> ReadTexture(const Json& description, EmbeddedTextures embedded);
/// A resource's path, or a map.
Ref<Material> ReadMaterial(const Json& description, EmbeddedTextures embedded);
void ApplyMaterialDescription(Material& material, const Json& description, EmbeddedTextures embedded);
ParticleSettings ReadParticles(const Json& description);
Lighting ReadLighting(const Json& description);
void ApplyNodeDescription(Node& node, const Json& description, EmbeddedTextures embedded);

template <class Enum>
Enum ReadEnum(const Json& name, Enum fallback) {
    const std::optional<Enum> value = name.IsNull() ? fallback : EnumFromName<Enum>(name.AsString());
    if (!value) {
        throw std::runtime_error(name.Encode() + " is none of: " + std::string(DeclarationOf(fallback)));
    }
    return *value;
}

}  // namespace YarroSDK::Engine
