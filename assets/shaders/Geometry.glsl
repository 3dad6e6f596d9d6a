// Places the vertices of a mesh in the world: instancing, morphing (MORPH) and wind (SWAY).
#include "View.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;  // sway, gloss, glow, metal
layout(location = 5) in vec3 aMorphPosition;
layout(location = 6) in vec3 aMorphNormal;
layout(location = 7) in vec4 aRow0;
layout(location = 8) in vec4 aRow1;
layout(location = 9) in vec4 aRow2;
layout(location = 10) in vec4 aTint;

uniform float uMorph;
uniform vec4 _Color;
uniform vec3 _Flutter;  // a swing of the mesh's own, in place of the wind's: a flag, a wing
uniform vec2 _Wave;     // its radians a second, and its radians a metre

vec3 Sway(vec3 world) {
    if (_Wave.x > 0.0) {
        vec3 swing = _Flutter * mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz);
        return swing * sin(uEye.w * _Wave.x - aPosition.x * _Wave.y + aRow2.w);
    }
    float gust = sin(uEye.w * 1.3 - world.x * 0.35 + world.z * 0.21);
    float shiver = sin(uEye.w * 3.1 + world.x * 2.3 + world.z * 1.7);
    return uWind.xyz * (0.35 + 0.5 * gust + 0.2 * shiver);
}

vec3 WorldPosition() {
    vec4 local = vec4(aPosition, 1.0);
#ifdef MORPH
    local.xyz += aMorphPosition * uMorph;
#endif
    vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
#ifdef SWAY
    world += Sway(world) * aSurface.x;
#endif
    return world;
}

vec3 WorldNormal() {
    vec3 local = aNormal;
#ifdef MORPH
    local += aMorphNormal * uMorph;
#endif
    // Dividing by the squared scale keeps normals upright on a mesh that is stretched.
    mat3 axes = mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    return normalize((local / max(squaredScale, 1e-12)) * axes);
}

vec4 VertexColor() {
    return aColor * aTint * _Color;
}
#endif
