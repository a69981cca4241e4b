// Colour times vertex colour times texture: for baked light, and for particles.
#include "include/world.glsl"
#pragma keywords UNTEXTURED ALPHA_TEST NO_FOG AMBIENT_LIGHT

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _uvOffset;

void main() {
    gl_Position = ClipPosition(WorldPosition(aPosition));
    vUv = aUv * _uvOffset.zw + _uvOffset.xy;
    vColor = aColor * _Color;
#ifdef AMBIENT_LIGHT
    vColor.rgb *= Ambient(WorldNormal(aNormal));
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec4 color = vColor;
#ifndef UNTEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef ALPHA_TEST
    if (color.a < 0.5) {
        discard;
    }
    color.a = 1.0;
#endif
#ifdef NO_FOG
    OutputUnfogged(color);
#else
    Output(color);
#endif
}
#endif
