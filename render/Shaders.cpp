/*
 * Holds the GLSL text for the scene's meshes, sky and spots and for the UI, as constant strings to
 * be compiled in vertex and fragment pairs. The vertex stages place geometry and pass colours and
 * parameters on, and the fragment stages turn these into the final colour. The mesh and spot
 * fragments share one fog function, pasted in as a macro, so distant surfaces fade over the same
 * range in both. The names of a pair's outputs and inputs must match, and the attribute locations
 * must match the vertex layouts that feed them.
 */
#include "render/Shaders.h"

namespace lumette::render::shaders {

// Each instance brings its model matrix as four columns in locations 4 to 7. Normals go through
// the inverse transpose so that they stay perpendicular under uneven scaling, which needs a model
// matrix that can be inverted. The shell offset is added after the model transform, so the outline
// width is in world units whatever the instance's scale: with params.y = 0.02 a shell vertex moves
// 0.02, and with params.w = 0 the same line moves nothing.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iFlash;
layout(location = 10) in vec4 iParams;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vFlash;
out vec4 vParams;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 normalMatrix = transpose(inverse(mat3(model)));
    vec3 n = normalize(normalMatrix * aNormal);
    vec4 world = model * vec4(aPosition, 1.0);
    // An outline shell (iParams.w = 1) is the mesh pushed out along its normals by the outline width.
    world.xyz += n * (iParams.y * iParams.w);
    vWorld = world.xyz;
    vNormal = n;
    vUv = aUv;
    vColor = iColor;
    vFlash = iFlash;
    vParams = iParams;
    gl_Position = uViewProj * world;
}
)";

// The fog is kept as string literals so that it can be joined to a shader at compile time. It must
// follow the precision line, because a fragment shader has no default float precision. The fog
// amount is squared to hold it back at first: with a range of 40 to 120, a point 80 away gets
// smoothstep 0.5 and so a quarter of the fog colour. The start must be less than the end, as
// smoothstep is undefined otherwise.
#define LUMETTE_FOG_GLSL                                       \
    "uniform vec3 uCameraPos;\n"                               \
    "uniform vec3 uFogColor;\n"                                \
    "uniform vec2 uFogRange;\n"                                \
    "vec3 applyFog(vec3 c, vec3 world) {\n"                    \
    "    float d = distance(world, uCameraPos);\n"             \
    "    float f = smoothstep(uFogRange.x, uFogRange.y, d);\n" \
    "    return mix(c, uFogColor, f * f);\n"                   \
    "}\n"

// The lit mesh. With SHELLS it also draws outline shells in the same draw: culling is off for such a
// draw, so the mesh keeps only its faces towards the eye and the shell only its far faces, the dark rim
// round the mesh's edge (what culling front faces gave when the shells were a pass of their own).
#define LUMETTE_MESH_FRAGMENT_GLSL                                                                 \
    "in vec3 vWorld;\n"                                                                            \
    "in vec3 vNormal;\n"                                                                           \
    "in vec2 vUv;\n"                                                                               \
    "in vec4 vColor;\n"                                                                            \
    "in vec4 vFlash;\n"                                                                            \
    "in vec4 vParams;\n"                                                                           \
    "uniform sampler2D uTexture;\n"                                                                \
    "uniform vec3 uLightDir;\n"                                                                    \
    "uniform vec3 uLightColor;\n"                                                                  \
    "uniform vec3 uAmbient;\n"                                                                     \
    "uniform vec3 uRimColor;\n"                                                                    \
    "out vec4 outColor;\n"                                                                         \
    "void main() {\n"                                                                              \
    "#ifdef SHELLS\n"                                                                              \
    "    if (vParams.w > 0.5) {\n"                                                                 \
    "        if (gl_FrontFacing) discard;\n"                                                       \
    "        outColor = vec4(applyFog(vColor.rgb * vec3(0.42, 0.36, 0.48), vWorld), 1.0);\n"       \
    "        return;\n"                                                                            \
    "    }\n"                                                                                      \
    "    if (!gl_FrontFacing) discard;\n"                                                          \
    "#endif\n"                                                                                     \
    "    vec4 base = vColor * texture(uTexture, vUv);\n"                                           \
    "    vec3 n = normalize(vNormal);\n"                                                           \
    "    if (!gl_FrontFacing) n = -n;\n"                                                           \
    "    vec3 toCamera = normalize(uCameraPos - vWorld);\n"                                        \
    "    float ndl = dot(n, normalize(uLightDir));\n"                                              \
    "    // Three bands: shade, mid and lit, with a narrow soft edge between them.\n"              \
    "    float band = 0.45 * smoothstep(-0.04, 0.04, ndl) + 0.55 * smoothstep(0.50, 0.58, ndl);\n" \
    "    vec3 light = uAmbient + uLightColor * band * 0.42;\n"                                     \
    "    vec3 c = base.rgb * light;\n"                                                             \
    "    float rim = smoothstep(0.58, 0.82, 1.0 - max(dot(n, toCamera), 0.0));\n"                  \
    "    c += uRimColor * rim * vParams.x * (0.35 + 0.65 * smoothstep(-0.2, 0.4, ndl));\n"         \
    "    c = mix(c, base.rgb, vParams.z);\n"                                                       \
    "    c = mix(c, vFlash.rgb, vFlash.a);\n"                                                      \
    "    outColor = vec4(applyFog(c, vWorld), base.a);\n"                                          \
    "}\n"

// The order of the pieces matters: #version has to open the text, and the fog must come before the
// body that calls applyFog and reads uCameraPos. Without SHELLS both sides of a face are shaded,
// the back with its normal turned round. The body blends towards the unlit colour by params.z,
// then the flash by its alpha, and fogs last, so a flashing mesh still fades with distance.
const char* const kMeshFragment =
    "#version 300 es\nprecision highp float;\n" LUMETTE_FOG_GLSL LUMETTE_MESH_FRAGMENT_GLSL;
// SHELLS is defined after #version, which must stay first, and before the body that tests it. Both
// discards rely on gl_FrontFacing, so the draw's front-face setting has to match a mirroring view;
// the wrong winding would swap the kept faces of mesh and shell. A shell ignores the texture and
// is opaque: a white instance gives a rim of (0.42, 0.36, 0.48) before fog.
const char* const kShelledMeshFragment =
    "#version 300 es\n#define SHELLS\nprecision highp float;\n" LUMETTE_FOG_GLSL LUMETTE_MESH_FRAGMENT_GLSL;

// Needs no vertex buffer: drawing three vertices gives the corners (-1, -1), (3, -1) and (-1, 3)
// from gl_VertexID, one triangle that covers the whole screen without a diagonal seam. The depth
// of 0.9999 keeps it just inside the far plane, so it is not clipped and passes a less-than test
// against a depth buffer cleared to 1.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// The view ray of a pixel is found by taking its near and far points back to world space; each
// needs its own divide by w. The ray's y then picks the colour: from 0.38 up (about 22 degrees) it
// is pure uSkyTop, at 0 about 57 percent horizon colour over fog, and below -0.12 pure fog. The
// noise depends on the pixel position alone, so it does not flicker, and shifts a channel by at
// most half an 8-bit step.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = dir.y;
    vec3 c = mix(uSkyHorizon, uSkyTop, smoothstep(0.0, 0.38, up));
    c = mix(uFogColor, c, smoothstep(-0.12, 0.10, up));
    // A little noise hides the 8-bit bands of a wide soft gradient.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    outColor = vec4(c + (noise - 0.5) / 255.0, 1.0);
}
)";

// Blob shadows and particles in one instanced draw of quads: iColor.w < 0 marks a blob, a soft round
// shadow lying on the ground (rgb its colour, -w its strength); the others are camera-facing particles.
const char* const kSpotVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vLocal;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec3 world;
    if (iColor.w < 0.0) {
        world = iCenterSize.xyz + vec3(aCorner.x, 0.0, aCorner.y) * iCenterSize.w;
        world.y += 0.02;
    } else {
        world = iCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * iCenterSize.w;
    }
    vLocal = aCorner;
    vColor = iColor;
    vWorld = world;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Both kinds of spot fade to zero alpha at distance 1 from the middle, which makes a square quad
// look round once blended. A blob loses alpha with distance instead of mixing in the fog colour,
// so it vanishes in fog and leaves no tinted patch. A strength of 0.35 arrives as w = -0.35 and
// gives alpha 0.35 in the middle. A strength of 0 fails the w < 0 test and takes the particle
// path, where its alpha is 0 too.
const char* const kSpotFragment = "#version 300 es\nprecision highp float;\n" LUMETTE_FOG_GLSL R"(
in vec2 vLocal;
in vec4 vColor;
in vec3 vWorld;
out vec4 outColor;
void main() {
    float r = length(vLocal);
    if (vColor.w < 0.0) {
        float a = (1.0 - smoothstep(0.35, 1.0, r)) * -vColor.w;
        float d = distance(vWorld, uCameraPos);
        a *= 1.0 - smoothstep(uFogRange.x, uFogRange.y, d);
        outColor = vec4(vColor.rgb, a);
        return;
    }
    float a = 1.0 - smoothstep(0.55, 1.0, r);
    outColor = vec4(applyFog(vColor.rgb, vWorld), vColor.a * a);
}
)";

// Positions count from the top left with y down, so y is flipped: on an 800 by 600 screen, (400,
// 150) becomes (0, 0.5). The clip box is flat, taken from one vertex of a triangle, so all corners
// of a quad should carry the same box. The mode is interpolated, and the fragment stage therefore
// compares it with halves such as 2.5, not with exact numbers.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
flat out vec4 vClip;
void main() {
    vUv = aUv;
    vClip = aClip;
    vColor = aColor;
    vExtra = aExtra;
    vec2 ndc = vec2(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0);
    gl_Position = vec4(ndc, aExtra.w, 1.0);
}
)";

// aExtra: x = mode (0 sprite sheet, 1 text, 2 flat, 3 picture, 4 picture with its alpha, 5 icon atlas),
// y = text softness or, for a picture, its slot (0 uPicture, 1 uPicture2), z = text outline width, w = depth
// (normalized device z; -1 for the screen's UI). aClip: the window pixels kept (x0, y0, x1, y1 from the lower
// left); a pixel outside is cut.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
flat in vec4 vClip;
uniform sampler2D uSprites;
uniform sampler2D uFont;
uniform sampler2D uPicture;
uniform sampler2D uPicture2;
uniform sampler2D uIcons;
uniform vec3 uOutlineColor;
out vec4 outColor;
void main() {
    if (any(lessThan(gl_FragCoord.xy, vClip.xy)) || any(greaterThan(gl_FragCoord.xy, vClip.zw))) discard;
    if (vExtra.x > 4.5) {
        outColor = texture(uIcons, vUv) * vColor;
    } else if (vExtra.x > 2.5) {
        vec4 picture = vExtra.y > 0.5 ? texture(uPicture2, vUv) : texture(uPicture, vUv);
        if (vExtra.x < 3.5) picture.a = 1.0;
        outColor = picture * vColor;
    } else if (vExtra.x > 1.5) {
        outColor = vColor;
    } else if (vExtra.x > 0.5) {
        float d = texture(uFont, vUv).r;
        float soft = max(vExtra.y, 0.004);
        float fill = smoothstep(0.5 - soft, 0.5 + soft, d);
        float edge = 0.5 - vExtra.z;
        float outline = smoothstep(edge - soft, edge + soft, d);
        vec3 c = mix(uOutlineColor, vColor.rgb, fill);
        float a = max(fill, outline * step(0.001, vExtra.z));
        outColor = vec4(c, a * vColor.a);
    } else {
        outColor = texture(uSprites, vUv) * vColor;
    }
    if (outColor.a <= 0.002) discard;
}
)";

}  // namespace lumette::render::shaders
