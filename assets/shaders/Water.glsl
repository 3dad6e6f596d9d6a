// Water: its vertex colours under drifting ripples, which glitter towards the sun. The uv is its x and z in metres.
#define ALBEDO
#include "Surface.glsl"

#ifdef FRAGMENT
uniform vec2 _Glitter;  // the sun's bearing as x over z, and the strength of its path

float Ripples(vec2 at, float time) {
    float swell = sin(at.y * 2.1 + time * 0.9 + 1.7 * sin(at.x * 1.1 + time * 0.5));
    return swell * sin(at.y * 3.3 - time * 1.2 + 2.0 * sin(at.x * 1.9 - at.y * 0.7));
}

vec4 Albedo() {
    // Ripples widen with the distance, so that they never get finer than the pixels.
    float away = length(vUv) + 1.0;
    float bearing = vUv.x / away;
    float wave = Ripples(vec2(bearing * (10.0 + 9.0 * log(away)), 90.0 / sqrt(away)), uEye.w);
    float crest = smoothstep(0.42, 0.58, wave);
    float offSun = (bearing - _Glitter.x) * 17.0;
    float path = _Glitter.y / (1.0 + offSun * offSun);
    return vec4(1.0 + 0.05 * wave + crest * vec3(0.34, 0.18, 0.08) + path * (0.35 + crest) * vec3(0.9, 0.7, 0.3), 1.0);
}
#endif
