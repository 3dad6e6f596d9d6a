// A mask's picture that is not to be seen.
#include "Flat.glsl"

#ifdef FRAGMENT
vec4 Shade(vec4 color) {
    return vec4(0.0);
}
#endif
