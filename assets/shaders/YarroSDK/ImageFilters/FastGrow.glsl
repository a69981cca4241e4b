#include "include/two_passes.glsl"

#ifdef FRAGMENT
void main() {
    fragColor = max(Tap(0.0), max(Tap(-1.0), Tap(1.0)));
}
#endif
