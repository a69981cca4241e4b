// Flakes that mirror the surroundings in their own colour, under a clear coat.
#include "include/car.glsl"
#include "include/paint_maps.glsl"

#ifdef FRAGMENT
uniform float _LDR_Reflections;

void main() {
    Surface s = Here();
    vec3 around = Surroundings(s, _Rougnes);
    vec3 base = AmbientColor(s, vAmbient * 0.5 + Glow(s) * 0.95 + around * 0.3) + MainLightColor(s);
    OutputPaint(s, Screen(base, ClearCoat(s, around, _LDR_Reflections * 0.5, _HDR_Reflections)), around);
}
#endif
