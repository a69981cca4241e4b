// Shines by itself, behind a clear lens.
#include "include/car.glsl"

#ifdef FRAGMENT
void main() {
    Surface s = Here();
    vec3 glow = s.tint.rgb * (0.8 + 0.3 * s.facing);
    Output(vec4(Screen(glow, ClearCoat(s, Surroundings(s, 1.0), 0.1, 0.4)), 1.0));
}
#endif
