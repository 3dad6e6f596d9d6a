// Particles inside the interface that cover what is behind them.
#include "Unlit.glsl"
