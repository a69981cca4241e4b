// Stretches the one tyre model to a wheel's size, and blurs its tread as it spins.
#include "include/world.glsl"
#pragma moves_vertices

VARYING vec2 vUv;
VARYING vec3 vLight;
VARYING float vSheen;

#ifdef VERTEX
// As tools/bake/wheels/tire.cpp models it.
const float kBeadRadius = 0.4;
const float kSidewall = 0.1;
const float kWidth = 0.24;

uniform float _rad;
uniform float _tyreHeight;
uniform float _width;
uniform sampler2D _Oclusion;
uniform vec3 _Tavro_Light_Main_Color;
uniform vec3 _Tavro_Light_Main_Position;

void main() {
    float modelled = length(aPosition.yz);
    float radius = _rad + _tyreHeight * ((modelled - kBeadRadius) / kSidewall - 1.0);
    vec3 world = WorldPosition(vec3(aPosition.x * _width, aPosition.yz * (radius / modelled)));
    vec3 normal = WorldNormal(aNormal);

    // The car's shade does not turn with the tyre.
    vec2 place = vec2(aPosition.x / kWidth, 0.5 * (world.y - _ObjectToWorld[3].y) / _rad) + 0.5;
    vec3 light = Ambient(normal) * 0.7 + _Tavro_Light_Main_Color * max(dot(normal, _Tavro_Light_Main_Position), 0.0);
    vLight = (light + 0.25) * textureLod(_Oclusion, place, 0.0).rgb * aColor.rgb;
    vSheen = reflect(normalize(world - _CameraPosition), normal).y;
    vUv = aUv;
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Base;
uniform sampler2D _Blur;
uniform float _rotationSpeed;

void main() {
    vec3 rubber = mix(texture(_Base, vUv).rgb, textureLod(_Blur, vUv, 0.0).rgb, _rotationSpeed);
    Output(vec4(rubber * vLight * (1.0 + 0.5 * smoothstep(0.2, 0.9, vSheen)), 1.0));
}
#endif
