// The nitro gauge: a row of cells along an arc. The vertex colour's red runs along it, its green outwards.
#include "include/ui.glsl"
#pragma vertex_colors
#pragma default _Value 0
#pragma default _Glow 0.2

#ifdef FRAGMENT
uniform float _Value;
uniform float _Glow;

const float kCells = 14.0;
const float kMiddle = 0.46;
const float kHalfWidth = 0.24;

// 1 within that distance of 0, with an edge one pixel wide.
float Inside(float offset, float halfWidth, float pixel) {
    return clamp((halfWidth - abs(offset)) / pixel + 0.5, 0.0, 1.0);
}

void main() {
    float along = vColor.r;
    float across = vColor.g - kMiddle;
    vec2 pixel = max(fwidth(vColor.rg), 1e-4);
    float cell = Inside(fract(along * kCells) - 0.5, 0.41, pixel.x * kCells) * Inside(across, kHalfWidth, pixel.y);
    float filled = clamp((_Value - along) / pixel.x, 0.0, 1.0);

    vec3 lit = mix(vec3(0.05, 0.45, 1.0), vec3(0.35, 0.9, 1.0), along) + _Glow * _Glow * 0.5;
    float halo = filled * _Glow * smoothstep(kMiddle, 0.0, abs(across));
    vec4 body = mix(vec4(0.08, 0.19, 0.27, 1.0), vec4(lit, 1.0), filled);
    Output(mix(vec4(0.15, 0.65, 1.0, halo), body, cell) * vTint);
}
#endif
