// An image with a rounded rectangular hole, given by its middle and its half sizes in the image's own units.
#include "Flat.glsl"

#ifdef FRAGMENT
uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;

const float kCornerRadius = 24.0;
const float kSoftness = 8.0;

vec4 Shade(vec4 color) {
    vec2 halfSize = vec2(_SliderX, _SliderY);
    float radius = min(kCornerRadius, min(halfSize.x, halfSize.y));
    float outside = length(max(abs(vExtra.xy - _Center.xy) - halfSize + radius, 0.0)) - radius;
    return color * smoothstep(0.0, kSoftness, outside);
}
#endif
