#include "include/blit.glsl"

#ifdef FRAGMENT
uniform sampler2D _color;
uniform sampler2D _alpha;

void main() {
    fragColor = vec4(texture(_color, vUv).rgb, texture(_alpha, vUv).a);
}
#endif
