// The ring of the rev counter. The vertex colour's red is the point's share of the dial, and the texture's
// channels are profiles across the ring: of the needle's trail, of a shift zone and of the red band.
#include "include/ui.glsl"
#pragma vertex_colors
#pragma default _zoneColor 0.55 1 1 0.5

#ifdef FRAGMENT
uniform vec4 _current_cutoff; // Two soft edges: the engine's speed, then its limit.
uniform vec4 _bestZone;       // Two soft edges: where the zone begins, then where it ends.
uniform vec4 _goodZone;
uniform vec4 _zoneColor;

const vec3 kBest = vec3(0.2, 1.0, 0.15);
const vec3 kGood = vec3(0.05, 0.5, 1.0);
const vec3 kLimit = vec3(0.93, 0.11, 0.14);

float Past(vec2 edge, float ratio) {
    return clamp((ratio - edge.x) / max(edge.y - edge.x, 1e-4), 0.0, 1.0);
}

float Within(vec4 zone, float ratio) {
    return Past(zone.xy, ratio) * (1.0 - Past(zone.zw, ratio));
}

// Premultiplied.
vec4 Over(vec4 below, vec3 color, float alpha) {
    return mix(below, vec4(color, 1.0), clamp(alpha, 0.0, 1.0));
}

void main() {
    float ratio = vColor.r;
    vec3 profile = texture(_MainTex, vUv).rgb;
    float beyondLimit = Past(_current_cutoff.zw, ratio);
    float reached = 1.0 - Past(_current_cutoff.xy, ratio);
    float nearNeedle = exp(min(ratio - _current_cutoff.x, 0.0) * 5.0);

    vec4 color = Over(vec4(0.0), kLimit, beyondLimit * profile.b * 0.55);
    color = Over(color, _zoneColor.rgb, reached * profile.r * _zoneColor.a * (0.6 + 1.3 * nearNeedle));
    color = Over(color, kGood, Within(_goodZone, ratio) * profile.g * (1.0 - beyondLimit));
    color = Over(color, kBest, Within(_bestZone, ratio) * profile.g);

    // The mesh runs on past both ends of the dial, where the ratio stands still.
    float onDial = smoothstep(0.0, 0.003, min(ratio, 1.0 - ratio));
    Output(vec4(color.rgb / max(color.a, 1e-3), color.a * onDial) * vTint);
}
#endif
