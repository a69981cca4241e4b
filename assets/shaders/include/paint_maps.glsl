// The look-up maps of a matte or a metallic paint.
#ifdef FRAGMENT
uniform sampler2D _AmbientMap;
uniform sampler2D _BRDFMap;
uniform float _Rougnes;
uniform float _HDR_Reflections;

// The paint's colour from this angle, under that much light from all around.
vec3 AmbientColor(Surface s, vec3 light) {
    return textureLod(_AmbientMap, vec2(s.facing, 0.5), 0.0).rgb * light;
}

vec3 MainLightColor(Surface s) {
    return textureLod(_BRDFMap, vec2(s.lit * 0.5 + 0.5, s.glint), 0.0).rgb * _Tavro_Light_Main_Color;
}
#endif
