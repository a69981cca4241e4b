#include "include/label_effect.glsl"

#ifdef FRAGMENT
void main() {
    float field = texture(_MainTex, vUv).a;
    float reach = clamp(0.6 * _effect_Width + 0.4 * _effect_Smooth, 0.01, 0.97);
    float glow = clamp(1.0 - Outside(field) / reach, 0.0, 1.0);
    OutputLetter(Letter(field), vec4(_effect_Color.rgb, _effect_Color.a * 0.8 * glow * glow));
}
#endif
