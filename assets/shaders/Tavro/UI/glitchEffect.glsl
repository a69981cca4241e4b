// A sprite that tears now and then: early in every beat some of its bands slip sideways and its red and blue
// part to either side. Green gives a pixel's height in the sprite; _SpriteRect is the sprite's corner and
// size in the atlas, so that a slipped band never shows a neighbour's texels.
#include "include/ui.glsl"
#pragma vertex_colors

#ifdef FRAGMENT
uniform float _Time;  // Seconds of the game's clock.
uniform vec4 _SpriteRect;

const float kBeat = 0.5;    // Seconds from one tear to the next.
const float kTear = 0.12;   // Seconds that a tear lasts.
const float kBands = 12.0;  // Across the sprite's height.
const float kSlip = 0.08;   // The farthest that a band slips, in sprite widths.
const float kSplit = 0.02;  // How far red and blue part, in sprite widths.

float Hash(float n) {
    return fract(sin(n * 12.9898) * 43758.5453);
}

vec4 Sprite(float shift) {
    float u = vUv.x + shift * _SpriteRect.z;
    float inside = step(_SpriteRect.x, u) * step(u, _SpriteRect.x + _SpriteRect.z);
    return texture(_MainTex, vec2(u, vUv.y)) * inside;
}

void main() {
    float beat = floor(_Time / kBeat);
    float tearing = step(_Time - beat * kBeat, kTear);
    float band = floor(clamp(vColor.g, 0.0, 0.999) * kBands);
    // About half of the bands slip in a tear, each its own way.
    float slip = tearing * step(0.5, Hash(band + beat * 17.0)) * (Hash(band * 3.0 + beat) * 2.0 - 1.0) * kSlip;
    float split = tearing * kSplit;
    vec4 middle = Sprite(slip);
    vec4 red = Sprite(slip + split);
    vec4 blue = Sprite(slip - split);
    float alpha = max(middle.a, max(red.a, blue.a));
    Output(vec4(red.r, middle.g, blue.b, alpha) * vTint);
}
#endif
