#include "include/blit.glsl"
#pragma blend one one

#ifdef FRAGMENT
uniform sampler2D _lens;
uniform sampler2D _mask;

void main() {
    fragColor = texture(_lens, vUv) * texture(_mask, vUv);
}
#endif
