// What every shader knows of the camera and the light.

layout(std140) uniform View {
    mat4 uWorldToClip;
    mat4 uClipToWorld;
    mat4 uWorldToShadow;
    vec4 uEye;          // w: game time in seconds
    vec4 uToSun;        // w: the width of a shadow texel in metres
    vec4 uSunColor;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uHazeColor;
    vec4 uHaze;         // where it starts, one over its depth, how thick it gets
    vec4 uWind;         // its direction times its strength
};

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 oColor;  // multiplied by its alpha
#endif
