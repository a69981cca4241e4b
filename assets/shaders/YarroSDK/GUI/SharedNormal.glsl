#include "include/ui_modes.glsl"
#pragma keywords UNTEXTURED

#ifdef FRAGMENT
void main() {
#ifdef UNTEXTURED
    vec4 color = vColor;
#else
    vec4 color = texture(_MainTex, vUv) * vColor;
#endif
    OutputCorrected(Tinted(color));
}
#endif
