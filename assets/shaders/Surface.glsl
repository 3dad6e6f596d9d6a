// A surface in the sun. Light is worked out for each vertex, which leaves a pixel one look at the shadow map.
// A shader that defines ALBEDO before including this file supplies `vec4 Albedo()`, which may read vUv.
#include "Geometry.glsl"

#if defined(SHADOWS) && !defined(NO_SHADOWS)
#define SHADOWED
VARYING vec3 vShadowPlace;
VARYING vec3 vSunlight;
#endif
VARYING vec4 vColor;
#ifdef ALBEDO
VARYING vec2 vUv;
VARYING float vHaze;
#endif
#ifdef GLOSS
VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec2 vPolish;  // gloss, metal
#endif

#ifdef VERTEX
float Haze(vec3 world) {
#ifdef NO_HAZE
    return 0.0;
#else
    float depth = clamp((distance(world, uEye.xyz) - uHaze.x) * uHaze.y, 0.0, 1.0);
    return uHaze.z * depth * (2.0 - depth);
#endif
}

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 color = VertexColor();
    gl_Position = uWorldToClip * vec4(world, 1.0);

    float haze = Haze(world);
    float glow = aSurface.z;
    vec3 seen = color.rgb * (1.0 - haze);
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5);
    float facing = clamp(dot(normal, uToSun.xyz), 0.0, 1.0);
    vec3 sunlight = seen * uSunColor.rgb * (facing * (2.0 - facing) * (1.0 - glow));
    vColor = vec4(seen * mix(ambient, vec3(1.0), glow), color.a);

#ifdef SHADOWED
    vSunlight = sunlight;
    vShadowPlace = (uWorldToShadow * vec4(world + normal * uToSun.w, 1.0)).xyz;
#else
    vColor.rgb += sunlight;
#endif
#ifdef ALBEDO
    vUv = aUv;
    vHaze = haze;
#else
    vColor.rgb += uHazeColor.rgb * haze;
#endif
#ifdef GLOSS
    vNormal = normal;
    vToEye = normalize(uEye.xyz - world);
    vPolish = aSurface.yw * (1.0 - haze);
#endif
}
#else
#ifdef ALBEDO
vec4 Albedo();
#endif
uniform highp sampler2DShadow uShadowMap;

#ifdef GLOSS
vec3 Polished(vec3 color, float sun) {
    vec3 normal = normalize(vNormal);
    vec3 mirrored = reflect(-vToEye, normal);
    float glint = max(dot(mirrored, uToSun.xyz), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    float rim = 1.0 - clamp(dot(normal, vToEye), 0.0, 1.0);
    // Metal mirrors a bright sky over a dark ground, in its own colour.
    color *= mix(1.0, 0.72 + 0.5 * smoothstep(-0.35, 0.25, mirrored.y), vPolish.y);
    vec3 shine = mix(vec3(0.5), color * 0.6 + 0.25, vPolish.y);
    return color + shine * (glint * glint * sun + rim * rim * rim * 0.55 * uSkyLight.rgb) * max(vPolish.x, vPolish.y);
}
#endif

void main() {
    vec4 color = vColor;
    float sun = 1.0;
#ifdef SHADOWED
    // Light and shade fade into each other at the map's edge; beyond it all is lit.
    vec2 offCentre = abs(vShadowPlace.xy - 0.5);
    sun = max(texture(uShadowMap, vShadowPlace), clamp(max(offCentre.x, offCentre.y) * 40.0 - 19.0, 0.0, 1.0));
    color.rgb += vSunlight * sun;
#endif
#ifdef ALBEDO
    color *= Albedo();
    color.rgb += uHazeColor.rgb * vHaze;
#endif
#ifdef GLOSS
    color.rgb = Polished(color.rgb, sun);
#endif
#ifdef ADDITIVE
    oColor = vec4(color.rgb * color.a, 0.0);
#else
    oColor = vec4(color.rgb * color.a, color.a);
#endif
}
#endif
