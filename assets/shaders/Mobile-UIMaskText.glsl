// Text inside a mask, which cuts it before it reaches this shader.
#include "Interface.glsl"
