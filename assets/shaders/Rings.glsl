// The ten rings of a target, worked out for each pixel so that they are crisp at any distance.
// The face's uv is (0, 0) at its centre and 1 long at its edge.
#define ALBEDO
#include "Surface.glsl"

#ifdef FRAGMENT
const vec3 kGold = vec3(1.0, 0.83, 0.16);
const vec3 kRed = vec3(0.93, 0.2, 0.17);
const vec3 kBlue = vec3(0.16, 0.62, 0.96);
const vec3 kDark = vec3(0.14, 0.16, 0.22);
const vec3 kPaper = vec3(0.99, 0.98, 0.94);
const float kLineWidth = 0.055;  // in rings

float Beyond(float edge, float ring, float pixel) {
    return clamp((ring - edge) / pixel + 0.5, 0.0, 1.0);
}

vec4 Albedo() {
    float ring = length(vUv) * 10.0;
    float pixel = max(length(vec2(dFdx(ring), dFdy(ring))), 1e-4);
    vec3 color = mix(kGold, kRed, Beyond(2.0, ring, pixel));
    color = mix(color, kBlue, Beyond(4.0, ring, pixel));
    color = mix(color, kDark, Beyond(6.0, ring, pixel));
    color = mix(color, kPaper, Beyond(8.0, ring, pixel));

    // A line thinner than a pixel grows fainter instead of breaking up.
    float nearest = max(floor(ring + 0.5), 1.0);
    float width = max(kLineWidth, pixel);
    float toLine = min(abs(ring - nearest), ring - kLineWidth);
    float line = (1.0 - Beyond(width * 0.5, toLine, pixel)) * kLineWidth / width;
    return vec4(mix(color, nearest == 7.0 ? kPaper : kDark, line * 0.7), 1.0);
}
#endif
