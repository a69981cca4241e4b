// Darkens the ground under a car by its vertices' alpha.
#include "include/world.glsl"
#pragma queue 2600
#pragma blend srcAlpha oneMinusSrcAlpha
#pragma cull off

VARYING float vDarkness;

#ifdef VERTEX
void main() {
    vDarkness = aColor.a;
    gl_Position = ClipPosition(WorldPosition(aPosition));
}
#endif

#ifdef FRAGMENT
void main() {
    Output(vec4(0.0, 0.0, 0.0, vDarkness));
}
#endif
