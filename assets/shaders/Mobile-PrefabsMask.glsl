// A model shown inside the interface, where neither haze nor the scene's shadows reach.
#ifndef NO_HAZE
#define NO_HAZE
#endif
#ifndef NO_SHADOWS
#define NO_SHADOWS
#endif
#include "Lit.glsl"
