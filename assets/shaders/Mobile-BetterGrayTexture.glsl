// A picture that the keyword _Gray drains of colour.
#ifdef _Gray
#define GRAY
#endif
#include "Interface.glsl"
