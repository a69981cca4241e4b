// A sprite of the interface that stands in the 3D scene and faces the camera.
#include "include/world.glsl"
#pragma queue 3000
#pragma blend srcAlpha oneMinusSrcAlpha
#pragma cull off
#pragma moves_vertices

VARYING vec2 vUv;

#ifdef VERTEX
uniform mat4 _CameraToWorld;

void main() {
    // An element's y points down.
    vec2 corner = aPosition.xy * vec2(length(_ObjectToWorld[0]), -length(_ObjectToWorld[1]));
    gl_Position = ClipPosition(WorldPosition(vec3(0.0)) + mat3(_CameraToWorld) * vec3(corner, 0.0));
    vUv = aUv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    OutputUnfogged(texture(_MainTex, vUv) * _Color);
}
#endif
