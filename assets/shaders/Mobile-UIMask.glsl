// A picture that gives a mask its look. The Mask beside it does the cutting, so it is painted as any other.
#include "Interface.glsl"
