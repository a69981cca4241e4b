// The vertex stage of a shader that covers a whole texture.
VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;

void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
}
#endif
