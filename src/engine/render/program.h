#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/gl_handle.h"
#include "engine/render/properties.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {

class FrameDigest;
class Material;
class Renderer;

/// What one draw call is made with.
struct DrawSetup {
    const Material& material;
    /// Gives the property block and the place of the ambient light. May be null.
    const Renderer* renderer = nullptr;
    const Matrix4* objectToWorld = nullptr;
    bool batched = false;
    int pass = 0;
};

class Program;

/// The variant of the material's shader that such a draw takes, compiled when first asked for. Null if the
/// shader does not compile.
Program* ProgramFor(const DrawSetup& setup);
/// How far, in metres, that variant's vertex stage may place a vertex from where the object's transform puts
/// it: zero where it does not move them, infinity where it says no bound.
float VertexReach(const DrawSetup& setup);
/// Sets the program, its uniforms and the blending. False if the shader does not compile.
bool UseMaterial(const DrawSetup& setup);
/// Adds to the digest what `UseMaterial` would set: the program, the value of each uniform that it reads and
/// the revision of each texture, and the blending.
void DigestMaterial(const DrawSetup& setup, FrameDigest& digest);

/// One compiled variant of a shader.
class Program {
public:
    /// Compiles the text once for each stage. Throws std::runtime_error with the compiler's messages.
    explicit Program(std::string_view source);

    void Use(const DrawSetup& setup);
    void Digest(const DrawSetup& setup, FrameDigest& digest) const;

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int textureUnit;
        std::optional<Vector4> sent;
    };

    void FindUniforms();
    static void Send(Uniform& uniform, const DrawSetup& setup);

    GlHandle handle_;
    std::vector<Uniform> uniforms_;
};

}  // namespace YarroSDK::Engine
