#include "include/distance_field.glsl"

#ifdef FRAGMENT
void main() {
    OutputLetter(Letter(texture(_MainTex, vUv).a), vec4(0.0));
}
#endif
