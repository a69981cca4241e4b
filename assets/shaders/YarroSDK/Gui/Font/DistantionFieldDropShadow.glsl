#include "include/label_effect.glsl"

#ifdef FRAGMENT
uniform vec4 _effect_Offset;

void main() {
    OutputLetter(Letter(texture(_MainTex, vUv).a), Band(texture(_MainTex, vUv - _effect_Offset.xy).a));
}
#endif
