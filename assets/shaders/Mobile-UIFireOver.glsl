// A picture that glows in _Color over what is behind it.
#include "Flat.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

vec4 Shade(vec4 color) {
    return vec4(color.rgb * _Color.rgb, 0.0);
}
#endif
