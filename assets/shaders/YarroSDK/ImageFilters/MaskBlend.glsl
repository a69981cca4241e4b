#include "include/blit.glsl"

#ifdef FRAGMENT
uniform sampler2D _back;
uniform sampler2D _front;
uniform sampler2D _mask;

void main() {
    fragColor = mix(texture(_back, vUv), texture(_front, vUv), texture(_mask, vUv).a);
}
#endif
