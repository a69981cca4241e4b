// Tyre smoke. It thins out towards the road and towards the camera, so that no puff shows where it is cut.
#include "include/world.glsl"
#pragma queue 3000
#pragma blend srcAlpha oneMinusSrcAlpha
#pragma cull off

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING float vHeight;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition(aPosition);
    gl_Position = ClipPosition(world);
    vUv = aUv;
    vHeight = world.y;
    vec3 light = 0.95 + 0.75 * min(Ambient(vec3(0.0, 1.0, 0.0)), 1.0);
    vColor = vec4(aColor.rgb * light, aColor.a * smoothstep(0.8, 3.0, gl_Position.w));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec4 color = vColor * texture(_MainTex, vUv);
    color.a *= clamp(vHeight * 5.0, 0.0, 1.0);
    Output(color);
}
#endif
