// Draws a sprite clockwise from the top, as far round as _Progress. Red and green give a pixel's place in it.
#include "include/ui.glsl"
#pragma vertex_colors

#ifdef FRAGMENT
uniform float _Progress;

void main() {
    vec2 fromCentre = vColor.rg - 0.5;
    float turn = fract(atan(fromCentre.x, fromCentre.y) / 6.2831853);
    const float edge = 0.004;
    float swept = clamp((_Progress * (1.0 + edge) - turn) / edge, 0.0, 1.0);
    Output(texture(_MainTex, vUv) * vTint * vec4(1.0, 1.0, 1.0, swept));
}
#endif
