// Lit without any shine.
#include "include/car.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() {
    Surface s = Here();
    Output(vec4(_Color.rgb * s.tint.rgb * (Diffuse(s) + 0.1), 1.0));
}
#endif
