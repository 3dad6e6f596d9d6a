// Particles inside the interface that add light.
#ifndef ADDITIVE
#define ADDITIVE
#endif
#include "Unlit.glsl"
