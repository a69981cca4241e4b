#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/render/properties.h"
#include "engine/render/shader.h"
#include "engine/resources/asset.h"

namespace YarroSDK::Engine {

/// What a material that sets no property, queue or culling of its own is told apart by.
struct MaterialLook {
    Shader* shader = nullptr;
    Texture* mainTexture = nullptr;
    std::uint64_t keywords = 0;
    Blend blend;

    bool operator==(const MaterialLook&) const = default;
};

/// A shader with its properties, keywords, blending and render queue. Properties outlast a change of shader.
class Material final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json"};
    static Ref<Material> Decode(const AssetFile& file);

    /// Throws if the shader is empty, or there is none of that name.
    explicit Material(Ref<Shader> shader);
    explicit Material(std::string_view shaderName);
    Ref<Material> Clone() const;
    /// Takes over everything of `other` but the name, keeping its own memory.
    void CopyFrom(const Material& other) {
        state_ = other.state_;
        batchKey_ = other.batchKey_;
    }
    /// Makes it as new, with the same shader. Keeps its memory.
    void Reset() {
        state_.uniforms.Clear();
        state_ = {.shader = std::move(state_.shader), .uniforms = std::move(state_.uniforms)};
        batchKey_ = 0;
    }

    Shader& shader() const { return *state_.shader; }
    void SetShader(const Ref<Shader>& shader);

    void SetVector(PropertyId id, Vector4 value) {
        if (id.index() < Property::kPerVertexCount) {
            state_.perVertex[id.index()] = value;
        } else {
            SetUniform(id, value);
        }
    }
    void SetColor(PropertyId id, Rgba color) { SetVector(id, color); }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    /// The material's value, else the shader's default, else zero.
    Vector4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    /// Null unless the material itself sets it.
    const Vector4* Find(PropertyId id) const {
        return id.index() < Property::kPerVertexCount ? &state_.perVertex[id.index()]
                                                      : state_.uniforms.Find(id);
    }

    const VertexValues& vertexValues() const { return state_.perVertex; }
    void SetVertexValues(const VertexValues& values) { state_.perVertex = values; }

    Rgba color() const { return state_.perVertex[Property::kColor.index()]; }
    void SetColor(Rgba color) { SetVector(Property::kColor, color); }

    /// An empty texture unsets the property.
    void SetTexture(PropertyId id, Ref<Texture> texture);
    Texture* GetTexture(PropertyId id) const;
    Texture* mainTexture() const { return state_.mainTexture.get(); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(Property::kMainTexture, std::move(texture)); }

    void SetKeyword(Keyword keyword, bool enabled) {
        const std::uint64_t keywords =
            enabled ? state_.keywords | keyword.bit() : state_.keywords & ~keyword.bit();
        batchKey_ = keywords == state_.keywords ? batchKey_ : 0;
        state_.keywords = keywords;
    }
    /// Gives the keywords of `mask` the values of the same bits of `values`, and leaves the others.
    void SetKeywords(std::uint64_t mask, std::uint64_t values) {
        const std::uint64_t keywords = (state_.keywords & ~mask) | (values & mask);
        batchKey_ = keywords == state_.keywords ? batchKey_ : 0;
        state_.keywords = keywords;
    }
    void EnableKeyword(Keyword keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(Keyword keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(Keyword keyword) const { return state_.keywords & keyword.bit(); }
    std::uint64_t keywords() const { return state_.keywords; }

    /// The shader's own until they are set.
    Blend blend() const;
    void SetBlend(Blend blend);
    CullMode cull() const { return state_.cull.value_or(state_.shader->traits().cull); }
    void SetCull(CullMode cull) { state_.cull = cull; }
    int renderQueue() const { return state_.queue ? *state_.queue : state_.shader->traits().queue; }
    void SetRenderQueue(int queue) { state_.queue = queue; }

    /// Equal for materials that one draw of the interface can serve.
    std::uint64_t batchKey() const { return batchKey_ ? batchKey_ : batchKey_ = ComputeBatchKey(); }

    MaterialLook look() const { return {state_.shader.get(), mainTexture(), state_.keywords, blend()}; }
    /// A new material of that look, with nothing else set.
    static Ref<Material> Of(const MaterialLook& look);

private:
    struct State {
        Ref<Shader> shader;
        std::optional<int> queue;
        std::uint64_t keywords = 0;
        VertexValues perVertex = kStartingVertexValues;
        Ref<Texture> mainTexture;
        std::optional<Blend> blend;
        std::optional<CullMode> cull;
        PropertyTable uniforms;
    };

    void SetUniform(PropertyId id, Vector4 value);
    std::uint64_t ComputeBatchKey() const;

    /// Zero when it must be worked out again.
    mutable std::uint64_t batchKey_ = 0;
    State state_;
};

}  // namespace YarroSDK::Engine
