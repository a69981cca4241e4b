/*
 * Sets up a sprite whose glitch is left to its shader. The constructor gives the shader two
 * inputs, the vertex colours and the sprite's rectangle in the texture, and nothing here updates
 * them afterwards.
 */
#include "game_ui/effects/glitch_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Tavro::UI {

GlitchEffect::GlitchEffect(const AtlasSprite& sprite) : TexturedRect(sprite) {
    SetName("GlitchEffect");
    // The shader reads a pixel's height in the sprite from green.
    VertexPaint({0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 0, 1});
    const StyleRect uv = TextureCoordinates(sprite.texture.get(), sprite.uv);
    material()->SetShader(Engine::Shader::Get("Tavro/UI/glitchEffect"));
    // The edges may come in either order: left 0.75 and right 0.5 give an x of 0.5 and a width of
    // 0.25.
    material()->SetVector("_SpriteRect", {std::min(uv.left, uv.right), std::min(uv.top, uv.bottom),
                                          std::abs(uv.right - uv.left), std::abs(uv.top - uv.bottom)});
}

}  // namespace Tavro::UI
