// The render modes of an element: its tint, corrections and masks.
#include "include/ui.glsl"
#pragma keywords SGUI_TINT_OVERLAY SGUI_CORRECTION_SATURATION SGUI_CORRECTION_ALPHA_CLIP
#pragma keywords SGUI_MASK_STENCIL SGUI_MASK_MOTION
#pragma default _stancil_UV 0 0 1 1
#pragma default _stancil_Threashold 0 1

#ifdef FRAGMENT
// Each uniform stands under its keyword, so that what a pooled material keeps of it splits no batch.
#ifdef SGUI_CORRECTION_SATURATION
uniform vec4 _CorrectionData; // x: the saturation.
#endif
#ifdef SGUI_CORRECTION_ALPHA_CLIP
uniform vec4 _CorrectionData; // y, z: the alphas that become 0 and 1.
#endif
#ifdef SGUI_MASK_STENCIL
uniform sampler2D _Mask;
uniform vec4 _mask_Projection;    // The mask's top left corner and size on the screen.
uniform vec4 _stancil_UV;         // The uv of that corner, and the way from there to the opposite one.
uniform vec4 _stancil_Threashold; // The mask's alphas that hide and that show.
#endif
#ifdef SGUI_MASK_MOTION
uniform sampler2D _Mask;
uniform vec4 _mask_FlowOffset;
#endif

float Ramp(float from, float to, float value) {
    return clamp((value - from) / max(to - from, 1e-5), 0.0, 1.0);
}

vec4 Tinted(vec4 color) {
#ifdef SGUI_TINT_OVERLAY
    // The tint's alpha says how much of it covers the picture, whose outline stays.
    color.rgb = mix(color.rgb, vTint.rgb, vTint.a);
#else
    color *= vTint;
#endif
    return color;
}

void OutputCorrected(vec4 color) {
#ifdef SGUI_CORRECTION_SATURATION
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, _CorrectionData.x);
#endif
#ifdef SGUI_CORRECTION_ALPHA_CLIP
    color.a = smoothstep(0.0, 1.0, Ramp(_CorrectionData.y, _CorrectionData.z, color.a));
#endif

#ifdef SGUI_MASK_STENCIL
    vec2 across = (vPixel - _mask_Projection.xy) / max(_mask_Projection.zw, 1e-5);
    vec2 within = clamp(across, 0.0, 1.0);
    float mask = texture(_Mask, _stancil_UV.xy + within * _stancil_UV.zw).a;
    color.a *= across == within ? Ramp(_stancil_Threashold.x, _stancil_Threashold.y, mask) : 0.0;
#endif
#ifdef SGUI_MASK_MOTION
    color.a *= texture(_Mask, fract(vUv + _mask_FlowOffset.xy)).a;
#endif

    Output(color);
}
#endif
