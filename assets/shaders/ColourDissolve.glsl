// A grey picture into which colour burns in patches, as _Threshold goes from 0.3 to 1.
#include "Flat.glsl"

#ifdef FRAGMENT
uniform float _Threshold;
uniform sampler2D _NoiseTex;
uniform sampler2D _RampTex;

const float kNoiseRepeats = 3.0;
const float kPictureWidth = 412.0;
const float kEdgeWidth = 0.06;

vec4 Shade(vec4 color) {
    float noise = mix(0.31, 0.99 - kEdgeWidth, texture(_NoiseTex, vExtra.xy / kPictureWidth * kNoiseRepeats).r);
    float burnt = (_Threshold - noise) / kEdgeWidth;
    vec3 ember = texture(_RampTex, vec2(clamp(burnt, 0.05, 0.95), 0.5)).rgb * color.a;
    if (burnt <= 0.0) return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
    return vec4(mix(ember, color.rgb, smoothstep(0.6, 1.0, burnt)), color.a);
}
#endif
