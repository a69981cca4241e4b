// For filters that work across in their first pass, and up and down in their second.
#include "include/blit.glsl"

#ifdef FRAGMENT
uniform sampler2D _blendText;
uniform float _vStep;
uniform float _uStep;

vec4 Tap(float steps) {
    vec2 stride = PASS == 0 ? vec2(_vStep, 0.0) : vec2(0.0, _uStep);
    return texture(_blendText, vUv + stride * steps);
}
#endif
