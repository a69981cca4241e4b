/*
 * Turns shader source into linked programs and feeds them the values of each draw. `UseMaterial`
 * picks a variant by keywords, sends its uniforms and sets the blending. `DigestMaterial` takes
 * the same path but adds the values to a digest instead of sending them. The two must stay in
 * step, or a change on screen could go unnoticed. Both read the globals of `RenderState`, so those
 * must be set before either is called.
 */
#include "engine/render/program.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/frame_digest.h"
#include "engine/render/render_state.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"

namespace YarroSDK::Engine {
namespace {

const PropertyId kObjectToWorld("_ObjectToWorld");
const PropertyId kNormalToWorld("_NormalToWorld");
const PropertyId kAmbient("_Ambient");

// Both stages are compiled from the same source, which can tell them apart by `VERTEX` and
// `FRAGMENT`; `VARYING` turns into `out` in one and `in` in the other. The version has to be the
// very first line, so the source cannot bring its own.
constexpr std::string_view kVertexPreamble = "#version 300 es\n#define VERTEX\n#define VARYING out\n";
// A fragment stage has no default precision for floats in GLSL ES, so one is declared here.
constexpr std::string_view kFragmentPreamble =
    "#version 300 es\n#define FRAGMENT\n#define VARYING in\nprecision highp float;\nout vec4 fragColor;\n";

// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};

using MessageBuffer = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // It lives on for as long as the program holds it.
    glDeleteShader(stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Holds at most 2047 characters of the log and the closing zero; a longer log is cut.
        MessageBuffer messages{};
        glGetShaderInfoLog(stage, messages.size(), nullptr, messages.data());
        throw std::runtime_error(messages.data());
    }
}

const PropertyBlock* BlockOf(const DrawSetup& setup) {
    return setup.renderer ? setup.renderer->propertyBlock() : nullptr;
}

// The first that has a value wins: the renderer's property block, its own per-vertex values, the
// material, the globals, then the shader's default or zero. A material always has its per-vertex
// values, so a global cannot supply one of those.
Vector4 ValueFor(PropertyId id, const DrawSetup& setup) {
    const PropertyBlock* block = BlockOf(setup);
    const Vector4* value = block ? block->properties.Find(id) : nullptr;
    if (!value && id.index() < Property::kPerVertexCount && setup.renderer && setup.renderer->ownValues()) {
        value = &(*setup.renderer->ownValues())[id.index()];
    }
    value = value ? value : setup.material.Find(id);
    value = value ? value : RenderState::Get().globals.Find(id);
    // The material and the globals had nothing, so this yields the shader's default, zero, or a
    // blend factor as a number.
    return value ? *value : setup.material.GetVector(id);
}

Texture& TextureFor(PropertyId id, bool cube, const DrawSetup& setup) {
    const RenderState& state = RenderState::Get();
    const PropertyBlock* block = BlockOf(setup);
    Texture* texture = block ? block->properties.FindTexture(id) : nullptr;
    texture = texture ? texture : setup.material.GetTexture(id);
    texture = texture ? texture : state.globals.FindTexture(id);
    // A texture of the wrong kind is replaced by the plain one; the search does not go on to the
    // next source.
    return texture && texture->isCube() == cube ? *texture : *(cube ? state.greyCube : state.white);
}

Matrix4 MatrixFor(PropertyId id, const DrawSetup& setup) {
    if (id == kObjectToWorld || id == kNormalToWorld) {
        // The normal matrix starts as the object's matrix too, and `Send` inverts and transposes
        // it. A draw without a matrix gets the identity, as for vertices already in world space.
        return setup.objectToWorld ? *setup.objectToWorld : Matrix4(1);
    }
    return RenderState::Get().globalMatrices[id.index()];
}

AmbientProbe ProbeFor(const DrawSetup& setup) {
    if (const PropertyBlock* block = BlockOf(setup); block && block->probe) {
        return *block->probe;
    }
    const Node* anchor = setup.renderer ? setup.renderer->probeAnchor() : nullptr;
    // Without an anchor the light is taken at the object's origin, which is the matrix's fourth
    // column.
    return Scene::lighting().ProbeAt(anchor ? anchor->position()
                                            : Vector3(MatrixFor(kObjectToWorld, setup)[3]));
}

void SendVector(GLint location, GLenum type, const Vector4& value) {
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
        default: return glUniform4fv(location, 1, &value.x);
    }
}

void ApplyBlend(Blend blend) {
    // The default blend stands for drawing with blending off.
    if (blend == Blend{}) {
        return glDisable(GL_BLEND);
    }
    // A texture's alpha says how much of it is covered: what is laid over adds to that, and light does not.
    const bool onlyAddsLight = blend.destination == BlendFactor::one;
    glEnable(GL_BLEND);
    // Colour uses the material's factors, alpha its own. Laying alpha 0.5 over 0.5 gives 0.5 + 0.5
    // * (1 - 0.5) = 0.75, while with a destination of `one` the alpha stays 0.5.
    glBlendFuncSeparate(kBlendFactors[static_cast<int>(blend.source)],
                        kBlendFactors[static_cast<int>(blend.destination)], onlyAddsLight ? GL_ZERO : GL_ONE,
                        onlyAddsLight ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Adds to the material's and the global keywords those that follow from the draw itself.
// `ProgramFor` and `VertexReach` both rely on it, so they agree on the variant.
std::uint64_t KeywordsFor(const DrawSetup& setup) {
    std::uint64_t keywords = setup.material.keywords() | RenderState::Get().globalKeywords;
    if (setup.batched) {
        // `ComputeBatchKey` ignores the same bits, so materials that differ only in them can share
        // a batch and still get one program.
        keywords = (keywords & ~Keywords::kAppliedByBatcher) | Keywords::kBatched.bit();
    }
    if (setup.material.blend() == Blend{BlendFactor::one, BlendFactor::one}) {
        keywords |= Keywords::kAdditive.bit();
    }
    return setup.material.mainTexture() ? keywords : keywords | Keywords::kUntextured.bit();
}

}  // namespace

Program* ProgramFor(const DrawSetup& setup) {
    return setup.material.shader().Variant(KeywordsFor(setup), setup.pass);
}

// How far the shader may move a vertex with the keywords of this draw. It is the largest single
// reach and not the sum: active moves of 0.5 and 2 give 2. A move without a keyword always counts.
float VertexReach(const DrawSetup& setup) {
    const std::vector<ShaderTraits::VertexMove>& moves = setup.material.shader().traits().movesVertices;
    if (moves.empty()) {
        return 0;
    }
    const std::uint64_t keywords = KeywordsFor(setup);
    float reach = 0;
    for (const ShaderTraits::VertexMove& move : moves) {
        if (move.keyword == 0 || (keywords & move.keyword) != 0) {
            reach = std::max(reach, move.reach);
        }
    }
    return reach;
}

// False means that the shader has no program for this pass. Nothing has been set then, and the
// program of an earlier draw may still be in use, so the caller must not draw.
bool UseMaterial(const DrawSetup& setup) {
    Program* program = ProgramFor(setup);
    if (program) {
        program->Use(setup);
        ApplyBlend(setup.material.blend());
    }
    return program != nullptr;
}

void DigestMaterial(const DrawSetup& setup, FrameDigest& digest) {
    const Program* program = ProgramFor(setup);
    // Added even when null, so that a program which appears or goes away changes the digest.
    digest.Add(program);
    if (program) {
        program->Digest(setup, digest);
        digest.Add(setup.material.blend());
    }
}

Program::Program(std::string_view source) : handle_(GlHandle::Kind::program) {
    AttachStage(handle_.name(), GL_VERTEX_SHADER, std::string(kVertexPreamble).append(source));
    AttachStage(handle_.name(), GL_FRAGMENT_SHADER, std::string(kFragmentPreamble).append(source));
    glLinkProgram(handle_.name());

    GLint linked = GL_FALSE;
    glGetProgramiv(handle_.name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        MessageBuffer messages{};
        glGetProgramInfoLog(handle_.name(), messages.size(), nullptr, messages.data());
        throw std::runtime_error(messages.data());
    }
    // Locations exist only once the program is linked.
    FindUniforms();
}

void Program::FindUniforms() {
    // `glUniform1i` below acts on the program in use, so this one has to be made current.
    glUseProgram(handle_.name());
    GLint count = 0;
    glGetProgramiv(handle_.name(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> characters{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle_.name(), index, characters.size(), nullptr, &size, &type,
                           characters.data());
        const std::string_view name = characters.data();
        const GLint location = glGetUniformLocation(handle_.name(), characters.data());

        // An array is reported as "_Ambient[0]"; cutting at the bracket gives the name that
        // `kAmbient` is compared with. `sent` starts empty, so the first value is sent whatever it
        // is.
        uniforms_.push_back({name.substr(0, name.find('[')), location, type, nextUnit, std::nullopt});
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
            // Samplers take units 0, 1, 2 in the order they are listed, and other uniforms use up
            // none. The program keeps the number, so it is set just once.
            glUniform1i(location, nextUnit++);
        }
    }
}

void Program::Use(const DrawSetup& setup) {
    glUseProgram(handle_.name());
    for (Uniform& uniform : uniforms_) {
        Send(uniform, setup);
    }
}

void Program::Digest(const DrawSetup& setup, FrameDigest& digest) const {
    for (const Uniform& uniform : uniforms_) {
        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE) {
            const Texture& texture = TextureFor(uniform.id, uniform.type == GL_SAMPLER_CUBE, setup);
            digest.Add(&texture);
            // The address alone would miss new contents in the same texture.
            digest.Add(texture.revision());
        } else if (uniform.type == GL_FLOAT_MAT4 || uniform.id == kNormalToWorld) {
            // The normal matrix follows wholly from the object's matrix, so that one is digested
            // without the cost of inverting it.
            digest.Add(MatrixFor(uniform.id, setup));
        } else if (uniform.id == kAmbient) {
            digest.Add(ProbeFor(setup));
        } else {
            digest.Add(ValueFor(uniform.id, setup));
        }
    }
}

void Program::Send(Uniform& uniform, const DrawSetup& setup) {
    if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE) {
        // Texture units are shared by all programs, so the texture is bound at every use and not
        // remembered as `sent` is.
        TextureFor(uniform.id, uniform.type == GL_SAMPLER_CUBE, setup).Bind(uniform.textureUnit);
    } else if (uniform.type == GL_FLOAT_MAT4) {
        const Matrix4 matrix = MatrixFor(uniform.id, setup);
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
    } else if (uniform.id == kNormalToWorld) {
        // Keeps normals perpendicular to their surface under uneven scale: where x is stretched by
        // 2, a normal's x is multiplied by 0.5.
        const glm::mat3 matrix = glm::inverseTranspose(glm::mat3(MatrixFor(uniform.id, setup)));
        glUniformMatrix3fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
    } else if (uniform.id == kAmbient) {
        const AmbientProbe probe = ProbeFor(setup);
        glUniform3fv(uniform.location, probe.size(), &probe[0].x);
    } else if (const Vector4 value = ValueFor(uniform.id, setup);
               std::exchange(uniform.sent, value) != value) {
        // Reached only if the value differs from the last one sent. Uniforms belong to their
        // program and survive the use of others, so what `sent` remembers stays true between
        // draws.
        SendVector(uniform.location, uniform.type, value);
    }
}

}  // namespace YarroSDK::Engine
