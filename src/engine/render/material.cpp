/*
 * Keeps what a material sets for itself and falls back on its shader for the rest. Setters that
 * alter something the batch key depends on zero the cached key, and the next `batchKey()` has
 * `ComputeBatchKey` work it out again. A new setter has to do the same, or draws that differ would
 * be merged. Per-vertex values bypass the key altogether.
 */
#include "engine/render/material.h"

#include <bit>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/formats/descriptions.h"
#include "engine/render/texture.h"

namespace YarroSDK::Engine {
namespace {

// Mixes words one after another, so the order of the calls counts. The result has its lowest bit
// set, which leaves zero free to mean "not worked out" in `batchKey_`.
class Hash {
public:
    void Add(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15;
        state_ ^= state_ >> 29;
    }
    void Add(const void* pointer) { Add(std::uint64_t{reinterpret_cast<std::uintptr_t>(pointer)}); }
    void Add(const Vector4& value) {
        for (int at = 0; at < 4; ++at) {
            Add(std::uint64_t{std::bit_cast<std::uint32_t>(value[at])});
        }
    }

    /// Never zero.
    std::uint64_t value() const { return state_ | 1; }

private:
    std::uint64_t state_ = 1;
};

BlendFactor BlendFactorFrom(float number) {
    if (const auto factor = EnumFromNumber<BlendFactor>(Truncate(number))) {
        return *factor;
    }
    throw std::invalid_argument(fmt::format("{} is no blend factor", number));
}

}  // namespace

Ref<Material> Material::Decode(const AssetFile& file) {
    return ReadMaterial(ParseDescription(file.bytes), {});
}

Material::Material(Ref<Shader> shader) {
    SetShader(shader);
}

Material::Material(std::string_view shaderName) : Material(Shader::Get(shaderName)) {}

// The copy's batch key starts at zero and is worked out when first asked for. Unlike `CopyFrom`,
// this takes the name too.
Ref<Material> Material::Clone() const {
    Ref<Material> copy = Make<Material>(state_.shader);
    copy->state_ = state_;
    copy->SetName(name());
    return copy;
}

Ref<Material> Material::Of(const MaterialLook& look) {
    Ref<Material> material = Make<Material>(Ref<Shader>(look.shader));
    material->SetMainTexture(look.mainTexture);
    // The mask has all bits set, so the look's keywords replace the whole set.
    material->SetKeywords(~std::uint64_t{0}, look.keywords);
    material->SetBlend(look.blend);
    return material;
}

void Material::SetShader(const Ref<Shader>& shader) {
    if (!shader) {
        throw std::invalid_argument("A material needs a shader");
    }
    if (state_.shader != shader) {
        state_.shader = shader;
        batchKey_ = 0;
    }
}

// Blend factors arrive as plain numbers in x. Setting one fixes both: the other half is read
// through `blend()`, perhaps from the shader, and stored as the material's own. A number that is
// no factor throws before anything changes.
void Material::SetUniform(PropertyId id, Vector4 value) {
    if (id == Property::kSourceBlend) {
        SetBlend({BlendFactorFrom(value.x), blend().destination});
    } else if (id == Property::kDestinationBlend) {
        SetBlend({blend().source, BlendFactorFrom(value.x)});
    } else if (state_.uniforms.Set(id, value)) {
        batchKey_ = 0;
    }
}

Vector4 Material::GetVector(PropertyId id) const {
    if (id == Property::kSourceBlend || id == Property::kDestinationBlend) {
        return {static_cast<int>(id == Property::kSourceBlend ? blend().source : blend().destination), 0, 0,
                0};
    }
    // Per-vertex properties are found here every time, so a shader's default for one of them is
    // not reached.
    const Vector4* value = Find(id);
    value = value ? value : shader().traits().defaults.Find(id);
    return value ? *value : Vector4();
}

void Material::SetTexture(PropertyId id, Ref<Texture> texture) {
    if (id != Property::kMainTexture) {
        batchKey_ = state_.uniforms.SetTexture(id, std::move(texture)) ? 0 : batchKey_;
    } else if (state_.mainTexture != texture) {
        state_.mainTexture = std::move(texture);
        batchKey_ = 0;
    }
}

Texture* Material::GetTexture(PropertyId id) const {
    return id == Property::kMainTexture ? mainTexture() : state_.uniforms.FindTexture(id);
}

Blend Material::blend() const {
    return state_.blend ? *state_.blend : shader().traits().blend;
}

void Material::SetBlend(Blend blend) {
    // An unset blend differs from any value, so the first call drops the key even if it repeats
    // the shader's own blend.
    if (std::exchange(state_.blend, blend) != blend) {
        batchKey_ = 0;
    }
}

// Only what the shader reads counts: a pooled material still carries the properties of its earlier uses.
std::uint64_t Material::ComputeBatchKey() const {
    const ShaderTraits& traits = shader().traits();
    // Keywords that the shader does not read are dropped, and so are those that `KeywordsFor`
    // removes from a batched draw.
    const std::uint64_t keywords = state_.keywords & traits.keywords & ~Keywords::kAppliedByBatcher;
    Hash hash;
    hash.Add(&shader());
    hash.Add(keywords);
    // Both factors share one word: source 1 and destination 10 give 1 * 256 + 10 = 266.
    hash.Add(static_cast<std::uint64_t>(blend().source) << 8 |
             static_cast<std::uint64_t>(blend().destination));
    hash.Add(mainTexture());
    for (const ShaderTraits::Uniform& uniform : traits.uniforms) {
        if (uniform.onlyWith != 0 && (uniform.onlyWith & keywords) == 0) {
            continue;
        }
        if (const Vector4* value = state_.uniforms.Find(uniform.id)) {
            hash.Add(*value);
        } else {
            // With no vector set this adds the texture, or null. A shader default needs no entry,
            // as the shader's address is in the hash.
            hash.Add(state_.uniforms.FindTexture(uniform.id));
        }
    }
    return hash.value();
}

}  // namespace YarroSDK::Engine
