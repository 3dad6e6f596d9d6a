// A sky graded from the horizon to the zenith, with the sun in it.
#include "Cover.glsl"

#ifdef FRAGMENT
uniform vec3 _Zenith;
uniform vec3 _Middle;
uniform vec3 _Horizon;
uniform vec4 _SunGlow;   // its alpha is how strong it is
uniform vec4 _SunPlace;  // the direction, and the disc's radius in radians

void main() {
    vec3 direction = normalize(vGaze);
    vec3 color = mix(_Horizon, _Middle, smoothstep(0.0, 0.27, direction.y));
    color = mix(color, _Zenith, smoothstep(0.16, 0.56, direction.y));

    float offSun = distance(direction, _SunPlace.xyz) / _SunPlace.w;
    // The glow only ever brightens; mixed in, yellow and blue would make grey.
    float glow = _SunGlow.a / (1.0 + offSun * offSun * 0.13);
    color = mix(color, mix(max(color, _SunGlow.rgb), _SunGlow.rgb, glow * glow), glow);
    oColor = vec4(mix(color, _SunGlow.rgb * 0.3 + 0.72, 1.0 - smoothstep(0.8, 1.15, offSun)), 1.0);
}
#endif
