// A band of colour around the letters.
#include "include/distance_field.glsl"

#ifdef FRAGMENT
uniform float _effect_Width;
uniform float _effect_Smooth;
uniform vec4 _effect_Color;

// 0 on the letter's edge, and 1 where its padding ends.
float Outside(float field) {
    return 1.0 - field / _Threshold;
}

vec4 Band(float field) {
    float pixel = 0.5 * FieldPerPixel() / _Threshold;
    float solid = min(0.6 * _effect_Width, 0.7);
    float end = min(solid + 0.25 * _effect_Smooth + pixel, 0.97);
    return vec4(_effect_Color.rgb, _effect_Color.a * (1.0 - smoothstep(solid - pixel, end, Outside(field))));
}
#endif
