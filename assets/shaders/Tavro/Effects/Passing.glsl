// Small pieces beside and on the track (posts, stripes, road marks) as the race camera sees them in one
// exposure while it runs along the track: each is smeared along z over the distance that the camera covers,
// fading in and out over that distance at its ends and thinning where it is shorter than the smear. At rest
// it is drawn as it stands.
#include "include/world.glsl"
#pragma queue 2600
#pragma blend srcAlpha oneMinusSrcAlpha
// Half the longest smear.
#pragma moves_vertices 1
#pragma default _Passing 0 0 0 0

VARYING vec4 vColor;

#ifdef VERTEX
// x: the smear, in metres along the track; y: how far the road's own picture is smeared, 0 to 1.
uniform vec4 _Passing;

void main() {
    // The builder's uv: x is the edge a vertex stands on (±1 the smear's fading ends, ±0.5 the ends of its
    // full body, ±0.25 an end face), y the piece's length.
    float edge = aUv.x;
    float size = aUv.y;
    float smear = clamp(_Passing.x, 0.0, 2.0);
    float side = sign(edge);
    float outer = step(0.75, abs(edge));
    float endFace = 1.0 - step(0.375, abs(edge));
    vec3 world = WorldPosition(aPosition);
    float centre = world.z - side * size * 0.5;
    world.z = centre + side * 0.5 * mix(abs(size - smear), size + smear, outer);
    // Spread thinner than it covers, so that a thin post still reads as a streak.
    float body = sqrt(size / max(size, smear));
    float face = mix(1.0, clamp(1.0 - smear / size, 0.0, 1.0), endFace);
    vColor = vec4(aColor.rgb, aColor.a * (1.0 - outer) * body * face);
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    Output(vColor);
}
#endif
