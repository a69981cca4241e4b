#include "include/blit.glsl"

#ifdef FRAGMENT
uniform sampler2D _source;
uniform vec4 _projection;

void main() {
    // The centre and half size of the rectangle, where the destination runs from -1 to 1.
    vec2 across = (vUv * 2.0 - 1.0 - _projection.xy) / _projection.zw;
    if (max(abs(across.x), abs(across.y)) > 1.0) {
        discard;
    }
    fragColor = texture(_source, across * 0.5 + 0.5);
}
#endif
