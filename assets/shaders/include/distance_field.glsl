// What the label shaders share. The glyph atlas holds a distance field: _Threshold on a letter's edge, more
// inside, and zero at the border of its padding.
#include "include/ui_modes.glsl"
#pragma default _Smooth 0.1
#pragma default _Threshold 0.5

#ifdef FRAGMENT
uniform float _Smooth;
uniform float _Threshold;

// The fonts are baked with ten texels of padding for half of the field's range.
const float kFieldPerTexel = 0.05;

// How much the field changes from one pixel of the screen to the next.
float FieldPerPixel() {
    vec2 texel = vUv * vec2(textureSize(_MainTex, 0));
    return max(0.5 * (length(dFdx(texel)) + length(dFdy(texel))) * kFieldPerTexel, 1e-4);
}

// The edge is one pixel soft at any size, unless more than the usual smoothing is asked for.
vec4 Letter(float field) {
    float band = max(FieldPerPixel(), 0.6 * (_Smooth - 0.1));
    return vec4(vColor.rgb, clamp((field - _Threshold) / band + 0.5, 0.0, 1.0));
}

// Draws the letter over its effect, which the element's colour fades but does not tint.
void OutputLetter(vec4 letter, vec4 effect) {
    float behind = effect.a * (1.0 - letter.a);
    float alpha = letter.a + behind;
    vec4 color = Tinted(vec4(letter.rgb, alpha * vColor.a));
    OutputCorrected(vec4(mix(color.rgb, effect.rgb, behind / max(alpha, 1e-4)), color.a));
}
#endif
