/*
 * Loads shaders by name and compiles their variants on demand. A shader is read and preprocessed
 * once, into one text and its traits, and then kept in the shared render state. `Variant` puts the
 * defines for a set of keywords and a pass before that text and keeps the resulting program. The
 * global properties and keywords live in the same render state, so setting them touches no shader.
 */
#include "engine/render/shader.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/render/program.h"
#include "engine/render/render_state.h"
#include "engine/render/shader_source.h"
#include "engine/resources/resources.h"

namespace YarroSDK::Engine {
namespace {

std::string FileOf(std::string_view shaderName) {
    return fmt::format("shaders/{}.glsl", shaderName);
}

// For pass 1 with only bit 9 set, this gives "#define PASS 1" and "#define ADDITIVE", a line each.
std::string DefinesFor(std::uint64_t keywords, int pass) {
    std::string defines = fmt::format("#define PASS {}\n", pass);
    for (int index = 0; index < 64; ++index) {
        // The name is asked for only when the bit is set, since looking up an index that has no
        // name yet would throw.
        if (const Keyword keyword(index); keywords & keyword.bit()) {
            defines += fmt::format("#define {}\n", keyword.name());
        }
    }
    return defines;
}

}  // namespace

// The program sits behind a pointer so that its address survives the growth of `variants_`;
// `Variant` hands that address out.
struct Shader::Compiled {
    std::uint64_t keywords;
    int pass;
    std::unique_ptr<Program> program;
};

Ref<Shader> Shader::Find(std::string_view name) {
    auto& shaders = RenderState::Get().shaders;
    if (const auto known = shaders.find(name); known != shaders.end()) {
        return known->second;
    }
    const std::optional<std::string> source = Resources::ReadFile(FileOf(name));
    // A missing file is not remembered, so the next call tries to read it again. If the
    // constructor throws, nothing has been added to the map yet.
    return source ? shaders.emplace(name, Make<Shader>(name, *source)).first->second : nullptr;
}

Ref<Shader> Shader::Get(std::string_view name) {
    if (Ref<Shader> shader = Find(name)) {
        return shader;
    }
    throw std::runtime_error(
        fmt::format("The shader {} is missing. Build the game's assets again.", FileOf(name)));
}

// This relies on `traits_` being declared before `source_` in the class: it is already constructed
// when the preprocessor fills it.
Shader::Shader(std::string_view name, std::string_view source)
    : name_(name), source_(PreprocessShader(FileOf(name), source, traits_)) {}

// Defined here because destroying the variants needs the complete `Compiled` and `Program`, which
// the header only declares.
Shader::~Shader() = default;

Program* Shader::Variant(std::uint64_t keywords, int pass) {
    // Keywords that the shader does not list are dropped, so draws that differ only in those share
    // a variant. A shader that lists only bit 3, asked for bits 3 and 10 (8 + 1024 = 1032), uses
    // the variant for 8.
    keywords &= traits_.keywords;
    for (const Compiled& variant : variants_) {
        if (variant.keywords == keywords && variant.pass == pass) {
            return variant.program.get();
        }
    }

    // The entry goes in before compiling. If that fails, the null program stays, and later calls
    // find it above without compiling or logging again.
    Compiled& variant = variants_.emplace_back(Compiled{keywords, pass, nullptr});
    const std::string defines = DefinesFor(keywords, pass);
    try {
        // The defines do not shift the line numbers in the compiler's messages, because the
        // preprocessed text begins with its own #line.
        variant.program = std::make_unique<Program>(defines + source_);
    } catch (const std::runtime_error& error) {
        Log::Error(
            fmt::format("The shader {} does not compile, so nothing is drawn with it. Mend the file.\n{}{}",
                        FileOf(name_), defines, error.what()));
    }
    return variant.program.get();
}

void Shader::SetGlobalVector(PropertyId id, Vector4 value) {
    RenderState::Get().globals.Set(id, value);
}

void Shader::SetGlobalMatrix(PropertyId id, const Matrix4& value) {
    RenderState::Get().globalMatrices[id.index()] = value;
}

void Shader::SetGlobalTexture(PropertyId id, Ref<Texture> texture) {
    RenderState::Get().globals.SetTexture(id, std::move(texture));
}

void Shader::SetGlobalKeyword(Keyword keyword, bool enabled) {
    std::uint64_t& keywords = RenderState::Get().globalKeywords;
    keywords = enabled ? keywords | keyword.bit() : keywords & ~keyword.bit();
}

Vector4 Shader::GetGlobalVector(PropertyId id) {
    const Vector4* value = RenderState::Get().globals.Find(id);
    return value ? *value : Vector4();
}

Texture* Shader::GetGlobalTexture(PropertyId id) {
    return RenderState::Get().globals.FindTexture(id);
}

bool Shader::IsGlobalKeywordEnabled(Keyword keyword) {
    return RenderState::Get().globalKeywords & keyword.bit();
}

}  // namespace YarroSDK::Engine
