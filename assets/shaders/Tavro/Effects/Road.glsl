// The road with its light baked in the vertex colours: its picture, crossed over to the same picture smeared
// along the track as the race camera gathers speed.
#include "include/world.glsl"
#pragma default _Passing 0 0 0 0

VARYING vec2 vUv;
VARYING vec2 vSmearedUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition(WorldPosition(aPosition));
    vUv = aUv;
    vSmearedUv = aUv2;
    vColor = aColor;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
// y: how far the road's picture is smeared, 0 to 1.
uniform vec4 _Passing;

void main() {
    vec4 picture = mix(texture(_MainTex, vUv), texture(_MainTex, vSmearedUv), _Passing.y);
    Output(vColor * picture);
}
#endif
