// The pool of light that a flame throws on the road. Its quad is laid flat below its node, however that is turned.
#include "include/world.glsl"
#pragma queue 2900
#pragma blend one one
#pragma cull off
#pragma moves_vertices
#pragma default _GroundLevel 0
#pragma default _Size 2 2
#pragma default _Tint 1 1 1

VARYING vec2 vOffset;

#ifdef VERTEX
uniform float _GroundLevel;
uniform vec2 _Size; // Metres across the track, and along it.

void main() {
    vec3 centre = WorldPosition(vec3(0.0));
    vec2 ground = centre.xz + aPosition.xy * _Size;
    gl_Position = ClipPosition(vec3(ground.x, _GroundLevel + 0.04, ground.y));
    vOffset = aPosition.xy * 2.0;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec3 _Tint;

void main() {
    float light = max(1.0 - length(vOffset), 0.0);
    Output(vec4(_Color.rgb * _Tint, _Color.a * light * light));
}
#endif
