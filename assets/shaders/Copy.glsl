// Copies _MainTex, times _Color.
#include "Cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    oColor = texture(_MainTex, vUv) * _Color;
}
#endif
