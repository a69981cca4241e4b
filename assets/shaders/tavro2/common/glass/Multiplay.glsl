// Tints what lies behind a window. Light is tinted on its way in as well as out, and more so at a slant.
#include "include/car.glsl"
#pragma queue 2700
#pragma blend dstColor zero

#ifdef FRAGMENT
uniform vec4 _Color;

void main() {
    vec3 pane = _Color.rgb * _Color.rgb;
    OutputUnfogged(vec4(pane * pane * vec3(0.82, 0.95, 1.0) * (1.0 - 0.7 * Here().fresnel), 1.0));
}
#endif
