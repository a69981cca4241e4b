#include "include/two_passes.glsl"

#ifdef FRAGMENT
void main() {
    // Between two pixels, the bilinear filter reads both.
    fragColor = (Tap(-0.5) + Tap(0.5)) * 0.5;
}
#endif
