// The vertex stage and the clipping of every interface shader. Its includer writes only the fragment stage's
// main(), which ends in Output().
#pragma queue 3000
#pragma blend srcAlpha oneMinusSrcAlpha
#pragma cull off
#pragma keywords UI_BATCH ADDITIVE SGUI_MESH_COLOR_MULTIPLAY

VARYING vec2 vUv;
VARYING vec4 vTint;   // The element's colour.
VARYING vec4 vColor;  // The vertex colour; white unless the element or the shader asks for it.
VARYING vec2 vPixel;  // Where the layout put this point, in pixels from the top left.
VARYING vec4 vInside; // How far it lies within each edge of the clip rectangle.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 _WorldToClip;

#ifdef UI_BATCH
layout(location = 5) in vec4 aTint;
layout(location = 6) in vec4 aCrop;
layout(location = 7) in vec2 aPixel;

void main() {
    gl_Position = _WorldToClip * vec4(aPosition.xy, 0.0, 1.0) * aPosition.z;
    vUv = aUv;
    vTint = aTint;
    vColor = aColor;
    vPixel = aPixel;
    vInside = vec4(aPixel + aCrop.xy, aCrop.zw - aPixel);
}
#else
// An element that stands in the 3D scene.
uniform mat4 _ObjectToWorld;
uniform vec4 _Color;

void main() {
    gl_Position = _WorldToClip * _ObjectToWorld * vec4(aPosition, 1.0);
    vUv = aUv;
    vTint = _Color;
#ifdef SGUI_MESH_COLOR_MULTIPLAY
    vColor = aColor;
#else
    vColor = vec4(1.0);
#endif
    vPixel = aPosition.xy;
    vInside = vec4(1.0);
}
#endif
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// Takes a colour that is not premultiplied.
void Output(vec4 color) {
    vec2 inside = min(vInside.xy, vInside.zw);
    color.a *= step(0.0, min(inside.x, inside.y));
#ifdef ADDITIVE
    color.rgb *= color.a;
#endif
    fragColor = color;
}
#endif
