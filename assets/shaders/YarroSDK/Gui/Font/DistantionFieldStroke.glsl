#include "include/label_effect.glsl"

#ifdef FRAGMENT
void main() {
    float field = texture(_MainTex, vUv).a;
    OutputLetter(Letter(field), Band(field));
}
#endif
