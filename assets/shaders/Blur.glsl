// Pass 0 shrinks _MainTex; passes 1 and 2 blur it upwards and sideways, over _DownSampleValue texels a step.
#include "Cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _DownSampleValue;

vec4 Pair(vec2 offset) {
    return texture(_MainTex, vUv + offset) + texture(_MainTex, vUv - offset);
}

void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
#if PASS == 0
    oColor = (Pair(1.0 / size) + Pair(vec2(1.0, -1.0) / size)) * 0.25;
#else
    // Steps are measured on a picture 270 texels wide, so that the blur looks the same in any window.
    vec2 stride = (PASS == 1 ? vec2(0.0, size.x / size.y) : vec2(1.0, 0.0)) * (_DownSampleValue / 270.0);
    oColor = texture(_MainTex, vUv) * 0.36 + Pair(stride * 1.1) * 0.22 + Pair(stride * 2.4) * 0.1;
#endif
}
#endif
