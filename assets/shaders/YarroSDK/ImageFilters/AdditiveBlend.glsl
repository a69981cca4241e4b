#include "include/blit.glsl"
#pragma blend one one

#ifdef FRAGMENT
uniform sampler2D _source;

void main() {
    fragColor = texture(_source, vUv);
}
#endif
