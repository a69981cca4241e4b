#include "include/two_passes.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = (Tap(-2.0) + Tap(2.0) + (Tap(-1.0) + Tap(1.0)) * 4.0 + Tap(0.0) * 6.0) / 16.0;
}
#endif
