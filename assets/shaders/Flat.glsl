// The shapes of a draw list. A shader includes this file and supplies `vec4 Shade(vec4 color)`, which may read vScreen
// (screen pixels), vUv and vExtra. Both colours are multiplied by their alpha.
#include "View.glsl"

VARYING vec2 vScreen;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vExtra;
flat VARYING vec4 vOutline;
flat VARYING float vSource;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aExtra;
layout(location = 5) in float aSource;

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 0.0, 1.0);
    vScreen = aPosition;
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vOutline = vec4(aOutline.rgb * aOutline.a, aOutline.a);
    vExtra = aExtra;
    vSource = aSource;
}
#else
uniform sampler2D uPicture1;
uniform sampler2D uPicture2;
uniform sampler2D uPicture3;
uniform sampler2D uField;

vec4 Shade(vec4 color);

// Leans towards the larger mipmap, which keeps sprites sharp.
const float kMipmapBias = -0.5;

vec4 Outlined() {
    float field = texture(uField, vUv).r;
    float blend = max(length(vec2(dFdx(field), dFdy(field))), 1e-4) + vExtra.z * 2.0;
    vec2 inside = clamp((field - vExtra.xy) / blend + 0.5, 0.0, 1.0);
    return mix(vOutline * inside.y, vColor, inside.x);
}

void main() {
    vec4 color = vColor;
#if PICTURES >= 1
    if (vSource == 1.0) color *= texture(uPicture1, vUv, kMipmapBias);
#endif
#if PICTURES >= 2
    if (vSource == 2.0) color *= texture(uPicture2, vUv, kMipmapBias);
#endif
#if PICTURES >= 3
    if (vSource == 3.0) color *= texture(uPicture3, vUv, kMipmapBias);
#endif
#if FIELD
    if (vSource < 0.0) color = Outlined();
#endif
    oColor = Shade(color);
}
#endif
