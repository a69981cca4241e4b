/*
 * Creates and frees graphics objects through a table indexed by kind. Each handle remembers the
 * number of the context it was made in, and counts as empty under any other.
 */
#include "engine/render/gl_handle.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/window.h"

namespace YarroSDK::Engine {
namespace {

struct Functions {
    void (*generate)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// In the order of GlHandle::Kind.
constexpr Functions kFunctions[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

}  // namespace

GlHandle::GlHandle(Kind kind) : kind_(kind) {
    // The context must exist before its number is read and before the object is generated.
    Window::RequireContext();
    context_ = Window::contextNumber();
    kFunctions[static_cast<int>(kind)].generate(1, &name_);
}

GlHandle::GlHandle(GlHandle&& other) noexcept {
    *this = std::move(other);
}

GlHandle& GlHandle::operator=(GlHandle&& other) noexcept {
    // Swapping hands the old object to `other`, whose destructor frees it. In the move
    // constructor, `other` is left with the empty defaults.
    std::swap(name_, other.name_);
    std::swap(context_, other.context_);
    std::swap(kind_, other.kind_);
    return *this;
}

GlHandle::~GlHandle() {
    if (*this) {
        kFunctions[static_cast<int>(kind_)].destroy(1, &name_);
    }
}

GlHandle::operator bool() const {
    // A later context may give out the same name again, so the name alone would not show whose
    // object it is.
    return name_ != 0 && context_ == Window::contextNumber();
}

}  // namespace YarroSDK::Engine
