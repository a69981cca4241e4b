#include "include/blit.glsl"

#ifdef FRAGMENT
uniform sampler2D _frame;

void main() {
    float brightness = dot(texture(_frame, vUv).rgb, vec3(0.299, 0.587, 0.114));
    float line = mod(gl_FragCoord.y, 4.0) < 2.0 ? 1.0 : 0.8;
    vec2 fromCentre = vUv - 0.5;
    fragColor = vec4(vec3(0.8, 1.0, 0.85) * brightness * line * (1.0 - dot(fromCentre, fromCentre)), 1.0);
}
#endif
