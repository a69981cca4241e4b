#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"
#include "engine/render/properties.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {

class Program;

NAMED_ENUM(BlendFactor, std::uint8_t, zero, one, dstColor, srcColor, oneMinusDstColor, srcAlpha,
           oneMinusSrcColor, dstAlpha, oneMinusDstAlpha, srcAlphaSaturate, oneMinusSrcAlpha);
NAMED_ENUM(CullMode, std::uint8_t, off, front, back);

struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::zero;

    bool operator==(const Blend&) const = default;
};

/// Lower queues draw first. Below `kFirstBlended` the near draw before the far, from there on the far first.
namespace RenderQueue {
constexpr int kOpaque = 2000;
constexpr int kFirstBlended = 2501;
constexpr int kTransparent = 3000;
}  // namespace RenderQueue

/// What a shader's `#pragma` lines and uniforms say.
struct ShaderTraits {
    struct Uniform {
        PropertyId id;
        /// The keyword under whose `#ifdef` it is declared; zero for any other place.
        std::uint64_t onlyWith;
    };

    int queue = RenderQueue::kOpaque;
    Blend blend;
    CullMode cull = CullMode::back;
    bool depthTest = true;
    bool depthWrite = true;
    /// In the interface, it gets the vertex colours even without `Keywords::kMeshColor`.
    bool readsVertexColors = false;
    /// A `#pragma moves_vertices`: with its keyword, the vertex stage places vertices otherwise than by the
    /// object's transform, at most `reach` metres from where the transform puts them.
    struct VertexMove {
        std::uint64_t keyword = 0;  ///< The one under whose `#ifdef` it stands, or zero for always.
        float reach = std::numeric_limits<float>::infinity();
    };
    std::vector<VertexMove> movesVertices;
    std::uint64_t keywords = 0;
    std::vector<Uniform> uniforms;
    PropertyTable defaults;
};

/// A GLSL program of assets/shaders/, as docs/rendering.md describes. Each variant is compiled when it is
/// first drawn; one that does not compile is logged once and draws nothing.
class Shader final : public Object {
public:
    /// The shader "shaders/<name>.glsl", or empty if there is none. Throws if its pragmas or includes are
    /// wrong.
    static Ref<Shader> Find(std::string_view name);
    /// The same, but throws, naming the file, if there is none.
    static Ref<Shader> Get(std::string_view name);

    Shader(std::string_view name, std::string_view source);
    ~Shader() override;

    const std::string& name() const { return name_; }
    const ShaderTraits& traits() const { return traits_; }

    /// For the renderer. Null if the variant does not compile.
    Program* Variant(std::uint64_t keywords, int pass);

    /// What every shader sees of a property that its material does not set.
    static void SetGlobalVector(PropertyId id, Vector4 value);
    static void SetGlobalFloat(PropertyId id, float value) { SetGlobalVector(id, {value, 0, 0, 0}); }
    static void SetGlobalMatrix(PropertyId id, const Matrix4& value);
    static void SetGlobalTexture(PropertyId id, Ref<Texture> texture);
    static void SetGlobalKeyword(Keyword keyword, bool enabled);
    /// Zero, null and false when not set.
    static Vector4 GetGlobalVector(PropertyId id);
    static Texture* GetGlobalTexture(PropertyId id);
    static bool IsGlobalKeywordEnabled(Keyword keyword);

private:
    struct Compiled;

    std::string name_;
    ShaderTraits traits_;
    std::string source_;
    std::vector<Compiled> variants_;
};

}  // namespace YarroSDK::Engine
