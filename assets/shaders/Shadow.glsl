// Writes depth alone, as the sun sees it.
#include "Geometry.glsl"

void main() {
#ifdef VERTEX
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
#endif
}
