// The usual shader of models: vertex colours, times _MainTex with the keyword TEXTURED.
#ifdef TEXTURED
#define ALBEDO
#endif
#include "Surface.glsl"

#if defined(FRAGMENT) && defined(TEXTURED)
uniform sampler2D _MainTex;

vec4 Albedo() {
    vec4 texel = texture(_MainTex, vUv);
    return vec4(texel.rgb / max(texel.a, 0.004), texel.a);
}
#endif
