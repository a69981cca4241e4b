// A solid colour under a clear coat.
#include "include/car.glsl"
#pragma default _Color2 0.5 0.5 0.5 1

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _Color2;
uniform float _LDR_Reflections;
uniform float _HDR_Reflections;

void main() {
    Surface s = Here();
    vec3 around = Surroundings(s, 0.5);
    vec3 base = mix(_Color2.rgb, _Color.rgb, s.facing) * Diffuse(s);
    // A light paint hides what is added to it, so the dark of its surroundings shows in it too.
    base *= 0.84 + 0.36 * min(around, 0.6);
    OutputPaint(s, Screen(base, ClearCoat(s, around, _LDR_Reflections, _HDR_Reflections)), around);
}
#endif
