// A grey picture that a bright wave colours from the left, as _curWaveDis goes from -1 to 4.
#include "Flat.glsl"

#ifdef FRAGMENT
uniform float _curWaveDis;

const float kUnitsPerStep = 130.0;
const vec2 kOrigin = vec2(-210.0, 0.0);

vec4 Shade(vec4 color) {
    float behind = _curWaveDis - distance(vExtra.xy, kOrigin) / kUnitsPerStep;
    vec3 grey = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    float crest = 1.0 - smoothstep(0.0, 0.35, abs(behind));
    return vec4(mix(grey, color.rgb, smoothstep(-0.2, 0.2, behind)) + crest * 0.6 * color.a, color.a);
}
#endif
