// Particles, trails and lines: vertex colours without light, cut to a shape or multiplied by _MainTex (TEXTURED).
// Shapes: GLOW, DISC, RING, SPARKLE, and for ribbons SOFT_EDGES. ADDITIVE adds light instead of covering.
#include "Geometry.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
    vec4 color = VertexColor();
    vColor = vec4(color.rgb * color.a, color.a);
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;

float Coverage(vec2 place) {
    float radius = length(place);
#if defined(GLOW)
    float glow = max(1.0 - radius * radius, 0.0);
    return glow * glow;
#elif defined(DISC)
    return clamp((1.0 - radius) / fwidth(radius), 0.0, 1.0);
#elif defined(RING)
    return smoothstep(0.62, 0.9, radius) * (1.0 - smoothstep(0.92, 1.0, radius));
#elif defined(SPARKLE)
    vec2 root = sqrt(abs(place));
    return clamp((1.0 - root.x - root.y) * 5.0, 0.0, 1.0) + max(0.6 - radius, 0.0) * 0.7;
#elif defined(SOFT_EDGES)
    return 1.0 - place.y * place.y;
#else
    return 1.0;
#endif
}

void main() {
    oColor = vColor * min(Coverage(vUv * 2.0 - 1.0), 1.0);
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
#ifdef ADDITIVE
    oColor.a = 0.0;
#endif
}
#endif
