// What the shaders of a car share: the vertex stage, the place's main light and its reflections.
// A vertex's colour is tint times occlusion. On a rim its alpha is the share of paint; the rest is bare metal.
#include "include/world.glsl"
#pragma keywords TUNNEL_REFLECTION PAINT_WHEEL PAINT_MASK
#pragma default tavro_wheelData 1 1 0 0
#pragma default _Tavro_Light_Main_Color 0.5 0.5 0.5 1
#pragma default _Tavro_Light_Main_Position 0 1 0 0
#pragma default _ReflectAABB_Min -1000 -1000 -1000 0
#pragma default _ReflectAABB_Max 1000 1000 1000 0

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vAmbient;
VARYING vec4 vColor;
#ifdef PAINT_MASK
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 tavro_wheelData;

void main() {
    vec3 local = aPosition;
    vColor = aColor;
#ifdef PAINT_WHEEL
#pragma moves_vertices
    local *= tavro_wheelData.yxx;
#endif
    vPosition = WorldPosition(local);
    vNormal = WorldNormal(aNormal);
#ifdef PAINT_WHEEL
    // The arch shades whatever has turned to the top.
    vColor.rgb *= 0.9 - 0.7 * max(vPosition.y - _ObjectToWorld[3].y, 0.0);
#endif
#ifdef PAINT_MASK
    vUv = aUv;
#endif
    // Eased, so that a roof under a strong light keeps its colour.
    vec3 ambient = Ambient(vNormal);
    vAmbient = ambient / (0.8 + 0.45 * ambient);
    gl_Position = ClipPosition(vPosition);
}
#endif

#ifdef FRAGMENT
uniform samplerCube _EnvCube;
uniform vec3 _ReflectAABB_Origin;
uniform vec3 _ReflectAABB_Min;
uniform vec3 _ReflectAABB_Max;
uniform vec3 _Tavro_Light_Main_Color;
uniform vec3 _Tavro_Light_Main_Position;
#ifdef PAINT_MASK
uniform sampler2D _Aerography;
uniform sampler2D _Mask;
#endif

struct Surface {
    vec4 tint;
    vec3 mirrored; // The way from the eye, bounced.
    float facing;  // 1 where it faces the eye, 0 at its outline.
    float fresnel;
    float lit;     // From 1, facing the main light, to -1.
    float glint;   // 1 where it mirrors the main light.
};

Surface Here() {
    vec3 normal = normalize(vNormal);
    vec3 view = normalize(vPosition - _CameraPosition);
    Surface s;
    s.tint = vColor;
#ifdef PAINT_MASK
    s.tint *= textureLod(_Aerography, vUv, 0.0);
#endif
    s.mirrored = reflect(view, normal);
    s.facing = abs(dot(view, normal));
    float grazing = 1.0 - s.facing;
    s.fresnel = grazing * grazing * grazing;
    s.lit = dot(normal, _Tavro_Light_Main_Position);
    s.glint = max(dot(s.mirrored, _Tavro_Light_Main_Position), 0.0);
    return s;
}

vec3 Diffuse(Surface s) {
    return vAmbient * 0.8 + _Tavro_Light_Main_Color * (max(s.lit, 0.0) * 0.5);
}

// Where a ray from here meets the place's box, as seen from where its cube map was taken.
vec3 TowardsWall(vec3 ray) {
    vec3 from = clamp(vPosition, _ReflectAABB_Min, _ReflectAABB_Max);
    vec3 reach = abs(mix(_ReflectAABB_Min, _ReflectAABB_Max, step(0.0, ray)) - from) / (abs(ray) + 1e-4);
#ifdef TUNNEL_REFLECTION
    // The box repeats along the track, so its lights stream over a moving car. Far ahead they stand still.
    float period = _ReflectAABB_Max.z - _ReflectAABB_Min.z;
    vec3 hit = vec3(from.xy, vPosition.z) + ray * min(reach.x, reach.y) - _ReflectAABB_Origin;
    hit.z -= period * floor(hit.z / period + 0.5);
    return mix(normalize(hit), ray, smoothstep(0.8, 0.97, abs(ray.z)));
#else
    return from + ray * min(min(reach.x, reach.y), reach.z) - _ReflectAABB_Origin;
#endif
}

// Each step of `blur` halves the detail.
vec3 Surroundings(Surface s, float blur) {
    return textureLod(_EnvCube, TowardsWall(s.mirrored), blur).rgb;
}

// The surroundings with only a few dabs of light left to each side.
vec3 Glow(Surface s) {
    return textureLod(_EnvCube, s.mirrored, log2(float(textureSize(_EnvCube, 0).x)) - 2.5).rgb;
}

// What a lacquer adds. The cube map stops at white, so `hdr` stands for how much brighter its lights are.
vec3 ClearCoat(Surface s, vec3 around, float ldr, float hdr) {
    vec3 lights = around * around;
    lights *= lights * lights;
    float spark = smoothstep(0.992, 0.9995, s.glint);
    return around * mix(0.06 + 0.45 * ldr, 0.75, s.fresnel) + (lights * 0.55 + _Tavro_Light_Main_Color * spark) * hdr;
}

vec3 Polished(Surface s, vec3 around) {
    return around * 0.62 + Diffuse(s) * 0.42;
}

// Lays light over a colour without burning it out.
vec3 Screen(vec3 color, vec3 light) {
    return color + min(light, 1.0) * max(1.0 - color, 0.0);
}

void OutputPaint(Surface s, vec3 paint, vec3 around) {
    vec3 color = mix(Polished(s, around), paint, s.tint.a) * s.tint.rgb;
#ifdef PAINT_MASK
    Output(vec4(color, textureLod(_Mask, vUv, 0.0).r));
#else
    Output(vec4(color, 1.0));
#endif
}
#endif
