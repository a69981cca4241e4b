// What shaders of the 3D scene share: the vertex, the camera, ambient light and fog.
#pragma keywords ADDITIVE

uniform vec3 _CameraPosition;
uniform vec4 _FogColor;
uniform vec2 _FogRange; // Where it starts, and one over its length.
uniform vec3 _Ambient[9];

// The light that a surface receives from all around.
vec3 Ambient(vec3 n) {
    vec3 light = _Ambient[0] + _Ambient[1] * n.y + _Ambient[2] * n.z + _Ambient[3] * n.x;
    light += _Ambient[4] * (n.x * n.y) + _Ambient[5] * (n.y * n.z) + _Ambient[6] * (3.0 * n.z * n.z - 1.0);
    light += _Ambient[7] * (n.x * n.z) + _Ambient[8] * (n.x * n.x - n.y * n.y);
    return max(light, 0.0);
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aUv2;

uniform mat4 _ObjectToWorld;
uniform mat3 _NormalToWorld;
uniform mat4 _WorldToClip;

vec3 WorldPosition(vec3 local) {
    return (_ObjectToWorld * vec4(local, 1.0)).xyz;
}

vec3 WorldNormal(vec3 local) {
    return normalize(_NormalToWorld * local);
}

vec4 ClipPosition(vec3 world) {
    return _WorldToClip * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
// Takes a colour that is not premultiplied, and draws it as it is.
void OutputUnfogged(vec4 color) {
#ifdef ADDITIVE
    color.rgb *= color.a;
#endif
    fragColor = color;
}

// The same, through the fog.
void Output(vec4 color) {
    float depth = 1.0 / gl_FragCoord.w;
    float fog = clamp((depth - _FogRange.x) * _FogRange.y, 0.0, 1.0) * _FogColor.a;
#ifdef ADDITIVE
    OutputUnfogged(vec4(color.rgb, color.a * (1.0 - fog)));
#else
    OutputUnfogged(vec4(mix(color.rgb, _FogColor.rgb, fog), color.a));
#endif
}
#endif
