// One triangle over the whole target, as far away as can be. vUv runs from 0 to 1 across the target.
#include "View.glsl"

VARYING vec2 vUv;
VARYING vec3 vGaze;  // the direction in which the camera sees this point, of any length

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec4 far = uClipToWorld * gl_Position;
    vGaze = far.xyz - uEye.xyz * far.w;
}
#endif
