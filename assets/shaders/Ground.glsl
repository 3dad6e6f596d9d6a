// Ground: its vertex colours under a fine grain and the stripes of a mown lane. The uv is its x and z in metres.
#define ALBEDO
#include "Surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _Grain;
uniform float _GrainStrength;
uniform vec4 _Mowing;  // the stripes' width and strength, the lane's half width and its length

const float kGrainTile = 2.4;

vec4 Albedo() {
    float grain = (texture(_Grain, vUv / kGrainTile, -1.0).r - 0.5) * _GrainStrength;
    float across = vUv.x / _Mowing.x;
    float wave = abs(fract(across * 0.5) - 0.5) - 0.25;
    float stripe = clamp(wave / (fwidth(across) * 0.5 + 0.012), -1.0, 1.0) * _Mowing.y;
    float mown = step(abs(vUv.x), _Mowing.z) * step(vUv.y, _Mowing.w);
    return vec4(1.0 + (grain + stripe * mown) * vec3(1.3, 0.85, 0.9), 1.0);
}
#endif
