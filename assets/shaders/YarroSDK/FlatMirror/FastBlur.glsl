#include "include/blit.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float blurOffsetX;
uniform float blurOffsetY;

void main() {
    vec2 rising = vec2(blurOffsetX, blurOffsetY) * 0.5;
    vec2 falling = vec2(rising.x, -rising.y);
    vec4 sum = texture(_MainTex, vUv + rising) + texture(_MainTex, vUv - rising);
    fragColor = (sum + texture(_MainTex, vUv + falling) + texture(_MainTex, vUv - falling)) * 0.25;
}
#endif
