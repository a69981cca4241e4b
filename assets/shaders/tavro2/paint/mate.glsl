// No clear coat: only a wide, soft sheen.
#include "include/car.glsl"
#include "include/paint_maps.glsl"

#ifdef FRAGMENT
void main() {
    Surface s = Here();
    vec3 around = textureLod(_EnvCube, s.mirrored, _Rougnes * 0.6).rgb;
    vec3 base = AmbientColor(s, vAmbient * 0.85) + MainLightColor(s);
    OutputPaint(s, Screen(base, around * (0.04 + 0.16 * s.fresnel) * _HDR_Reflections), around);
}
#endif
