// What a window mirrors, laid over its tint.
#include "include/car.glsl"
#pragma queue 2701
#pragma blend one one

#ifdef FRAGMENT
void main() {
    Surface s = Here();
    Output(vec4(ClearCoat(s, Surroundings(s, 0.5), 0.3, 0.5) * vec3(0.78, 0.9, 1.0) * s.tint.rgb, 1.0));
}
#endif
