// The usual shader of the interface. GRAY takes the colour out; ADDITIVE adds light instead of covering.
#include "Flat.glsl"

#ifdef FRAGMENT
vec4 Shade(vec4 color) {
#ifdef GRAY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef ADDITIVE
    color.a = 0.0;
#endif
    return color;
}
#endif
