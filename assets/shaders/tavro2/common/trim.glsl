// Plastic, black glass and chrome: a colour that mirrors its surroundings more or less.
#include "include/car.glsl"
#pragma default _Mirror 0.1 0.6

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec2 _Mirror; // Head on, and at the outline.
uniform float _Rougnes;

void main() {
    Surface s = Here();
    vec3 mirrored = Surroundings(s, _Rougnes) * mix(_Mirror.x, _Mirror.y, s.fresnel);
    Output(vec4((_Color.rgb * Diffuse(s) + mirrored) * s.tint.rgb, 1.0));
}
#endif
