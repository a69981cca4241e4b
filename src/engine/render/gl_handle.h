#pragma once

#include <cstdint>

#include "core/namespaces.h"

namespace YarroSDK::Engine {

/// Owns one object of the graphics device. It reads as empty once its context is gone, so that whatever
/// outlives a shutdown frees nothing twice.
class GlHandle {
public:
    enum class Kind : std::uint8_t { texture, buffer, vertexArray, framebuffer, renderbuffer, program };

    GlHandle() = default;
    /// Makes a new object, and the context if there is none yet.
    explicit GlHandle(Kind kind);
    GlHandle(GlHandle&& other) noexcept;
    GlHandle& operator=(GlHandle&& other) noexcept;
    ~GlHandle();

    unsigned name() const { return name_; }
    explicit operator bool() const;

private:
    unsigned name_ = 0;
    std::uint16_t context_ = 0;
    Kind kind_ = Kind::texture;
};

}  // namespace YarroSDK::Engine
