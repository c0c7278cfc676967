// Shader sources. Surfaces are shaded per vertex: the art is low-poly and flat-coloured, and on a
// software rasteriser every value handed from the vertex to the pixel stage costs work per triangle.
#include "engine/render/gl/GlShaders.h"

namespace ob::gl {

// Instances arrive as four columns at locations 4 to 7, and prepare leaves 1 / |axis|^2 in the w
// of the first three, so the matrix has to be taken apart by xyz; used as a plain mat4 it would
// spoil gl_Position. An axis of length 2 carries 0.25: a normal component of 1 along it becomes 2
// * 0.25 = 0.5, the inverse stretch. A point light fades with the square of what is left of its
// range: 0.5 * 0.5 = 0.25 at half the range, 0 at the range and beyond.
const char* surfaceVertexShader() {
    // With PLANET, a progress of 4 gives 4 / 8 = 0.5: vertices with uv.x up to 0.44 are fully
    // green, those from 0.56 keep their own colour, and the ones between are mixed. SHIELD leaves
    // out the lights and the vertex colour: seen head-on it has alpha 0.15 and half the tint, at
    // the rim alpha 1 and one and a half times more tint on top. Emission waits for the pixel
    // stage when there is a texture, so that the texel does not darken it.
    return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
// The light counts are compile-time constants (one program per light set-up): a loop bounded by a
// uniform is several times dearer on a software rasteriser than the same loop unrolled.
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalDirection[DIRECTIONAL_LIGHTS]; // towards the light, unit length
uniform vec3 uDirectionalColor[DIRECTIONAL_LIGHTS];     // colour x intensity
#endif
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS]; // xyz position, w range
uniform vec3 uPointColor[POINT_LIGHTS];    // colour x intensity
#endif
uniform vec4 uMainColor;
uniform vec4 uEmission;
uniform float uProgress;

// One colour per vertex (plus texture coordinates when textured): each interpolated value costs
// set-up work for every triangle.
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    // Columns 0-2 hold the object's axes in xyz and 1 / |axis|^2 in w, where an affine matrix has
    // 0: the inverse transpose that normals need, without working it out for every vertex.
    mat3 linear = mat3(aModel0.xyz, aModel1.xyz, aModel2.xyz);
    vec3 world = linear * aPosition + aModel3.xyz;
    vec3 normal = normalize(linear * (aNormal * vec3(aModel0.w, aModel1.w, aModel2.w)));

    vec4 surface = aColor;
#ifdef PLANET
    // uv.x orders the greening of the surface, uv.y is the height that picks the shade of green.
    vec3 green = mix(vec3(0.13, 0.50, 0.18), vec3(0.45, 0.72, 0.28), aUv.y);
    float grown = smoothstep(aUv.x - 0.06, aUv.x + 0.06, uProgress / 8.0);
    surface.rgb = mix(aColor.rgb, green, grown);
#endif
    vec4 base = surface * uMainColor;
    vec3 light = vec3(1.0);
#ifdef LIGHTING
    // A soft sky-and-ground ambient, so that unlit sides keep their shape.
    light = uAmbient * (0.85 + 0.15 * normal.y);
#if DIRECTIONAL_LIGHTS > 0
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i)
        light += uDirectionalColor[i] * max(dot(normal, uDirectionalDirection[i]), 0.0);
#endif
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPosition[i].xyz - world;
        float distance = length(toLight);
        float fall = clamp(1.0 - distance / max(uPointPosition[i].w, 1e-4), 0.0, 1.0);
        light += uPointColor[i] * (max(dot(normal, toLight / max(distance, 1e-4)), 0.0) * (fall * fall));
    }
#endif
#endif
#ifdef SHIELD
    // See-through shell: bright at the rim, faint in the middle, whatever the tint's alpha.
    float fresnel = 1.0 - abs(dot(normal, normalize(uCameraPosition - world)));
    fresnel *= fresnel;
    vColor = vec4(uMainColor.rgb * (0.5 + 1.5 * fresnel), clamp(0.15 + 0.85 * fresnel, 0.0, 1.0));
#else
    vColor = vec4(base.rgb * light, base.a);
#endif
#ifdef TEXTURED
    vUv = aUv;
#else
    vColor.rgb += uEmission.rgb;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";
}

// The main colour is already in vColor, multiplied in per vertex. Under TEXTURED, mode 2 takes the
// red channel as a factor on alpha and leaves the colour alone; any other value multiplies by the
// whole texel. uEmission is declared in both stages and must keep one type, since a linked program
// has a single uniform per name.
const char* surfaceFragmentShader() {
    return R"(
uniform vec4 uEmission;
uniform sampler2D uTexture;
uniform int uTextureMode; // 1 colour, 2 single-channel coverage

in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#endif

layout(location = 0) out vec4 fragColor;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    vec4 color = uTextureMode == 2 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
    fragColor = vec4(color.rgb + uEmission.rgb, color.a);
#else
    fragColor = vColor;
#endif
}
)";
}

// Corners run from -0.5 to 0.5, so w is the full width of the quad as long as the two camera
// vectors have unit length: a particle of size 2 reaches 1 to each side of its centre. The corner
// (0.5, -0.5) gets the texture coordinate (1, 0).
const char* particleVertexShader() {
    return R"(
layout(location = 0) in vec2 aCorner;     // -0.5..0.5
layout(location = 1) in vec4 aCenterSize; // world position, width
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;

out vec4 vColor;
out vec2 vUv;

void main() {
    vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
    vColor = aColor;
    vUv = aCorner + 0.5;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";
}

// The disc needs no texture: r is 0 at the centre and 1 at the middle of an edge, and the corners,
// at about 1.41, are discarded. Alpha falls as 1 - r * r, so it is still 0.75 halfway out.
// Sampling inside the branch is allowed because the mode is a uniform: neighbouring pixels take
// the same path, so derivatives exist.
const char* particleFragmentShader() {
    return R"(
uniform vec4 uMainColor;
uniform vec4 uEmission;
uniform sampler2D uTexture;
uniform int uTextureMode; // 0 soft disc, 1 colour, 2 coverage

in vec4 vColor;
in vec2 vUv;

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 color = vColor * uMainColor;
    if (uTextureMode == 1) {
        color *= texture(uTexture, vUv);
    } else if (uTextureMode == 2) {
        color.a *= texture(uTexture, vUv).r;
    } else {
        float r = length(vUv - 0.5) * 2.0;
        if (r > 1.0) discard;
        color.a *= 1.0 - r * r;
    }
    fragColor = vec4(color.rgb + uEmission.rgb, color.a);
}
)";
}

// On a surface 800 pixels wide uPixelToClip.x is 0.0025, which takes pixel 0 to -1, 400 to 0 and
// 800 to 1. The mode travels as a float and is rounded by adding 0.5 before the cut to int; it is
// passed on flat, as a blend of two modes would mean nothing.
const char* overlayVertexShader() {
    return R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode; // 0 flat, 1 colour texture, 2 coverage texture

uniform vec2 uPixelToClip; // 2 / size of the surface

out vec4 vColor;
#if defined(COLOR_TEXTURE) || defined(COVERAGE_TEXTURE)
out vec2 vUv;
#endif
#if defined(COLOR_TEXTURE) && defined(COVERAGE_TEXTURE)
flat out int vMode;
#endif

void main() {
    vColor = aColor;
#if defined(COLOR_TEXTURE) || defined(COVERAGE_TEXTURE)
    vUv = aUv;
#endif
#if defined(COLOR_TEXTURE) && defined(COVERAGE_TEXTURE)
    vMode = int(aMode + 0.5);
#endif
    gl_Position = vec4(aPosition * uPixelToClip - 1.0, 0.0, 1.0);
}
)";
}

// The in variables sit under the same conditions as the vertex stage's outputs, so both stages
// must be built with the same defines. Blending has to use a source factor of one, because alpha
// is already multiplied in. A channel of 1.5 at alpha 0.5 is written as 0.5; without the clamp it
// would be 0.75.
const char* overlayFragmentShader() {
    return R"(
// One program per set of ways a draw is textured (COLOR_TEXTURE, COVERAGE_TEXTURE, both or none):
// a pixel samples only the textures its draw needs, and a software rasteriser takes its fast path
// for a single texture times a colour. With both, each vertex says which texture it uses.
#ifdef COLOR_TEXTURE
uniform sampler2D uColorTexture;
#endif
#ifdef COVERAGE_TEXTURE
uniform sampler2D uCoverageTexture;
#endif

in vec4 vColor;
#if defined(COLOR_TEXTURE) || defined(COVERAGE_TEXTURE)
in vec2 vUv;
#endif
#if defined(COLOR_TEXTURE) && defined(COVERAGE_TEXTURE)
flat in int vMode;
#endif

layout(location = 0) out vec4 fragColor;

void main() {
#if defined(COLOR_TEXTURE) && defined(COVERAGE_TEXTURE)
    // Both are sampled outside the branch, where texture coordinates have derivatives.
    vec4 texel = texture(uColorTexture, vUv);
    float coverage = texture(uCoverageTexture, vUv).r;
    vec4 color = vColor;
    if (vMode == 1) {
        color *= texel;
    } else if (vMode == 2) {
        color.a *= coverage;
    }
#elif defined(COLOR_TEXTURE)
    vec4 color = vColor * texture(uColorTexture, vUv);
#elif defined(COVERAGE_TEXTURE)
    vec4 color = vec4(vColor.rgb, vColor.a * texture(uCoverageTexture, vUv).r);
#else
    vec4 color = vColor;
#endif
    // Premultiplied, so that laying over and adding are both plain blends of what is written. A
    // colour above 1 saturates first, as the screen would clamp it before a blend of the straight
    // colour: otherwise a bright tint times its opacity would still be above 1 and paint solid.
    color = clamp(color, 0.0, 1.0);
    fragColor = vec4(color.rgb * color.a, color.a);
}
)";
}

// Vertex indices 0, 1 and 2 give the corners (0, 0), (2, 0) and (0, 2), hence clip positions (-1,
// -1), (3, -1) and (-1, 3). Clipping leaves just the screen, where vUv runs from 0 to 1. The draw
// must start at vertex 0 and have three vertices.
const char* fullScreenVertexShader() {
    return R"(
out vec2 vUv;

void main() {
    // One triangle that covers the screen, from the vertex index alone.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// At a quarter of the output's size a pixel centre falls on a corner between source texels, so a
// tap one texel away diagonally averages four of them if the source is filtered linearly. The
// threshold scales the colour as a whole and so keeps its hue: (0.8, 0.4, 0) at threshold 0.6 is
// kept at 0.2 / 0.8 = 0.25 and becomes (0.2, 0.1, 0). The 1e-4 guards the division on black.
const char* brightPassFragmentShader() {
    return R"(
uniform sampler2D uSource;
uniform vec2 uSourceTexel;
uniform float uThreshold;

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

void main() {
    // Four bilinear taps average a 4x4 block: the downsample and the threshold in one pass.
    vec3 c = texture(uSource, vUv + uSourceTexel * vec2(-1.0, -1.0)).rgb;
    c += texture(uSource, vUv + uSourceTexel * vec2(1.0, -1.0)).rgb;
    c += texture(uSource, vUv + uSourceTexel * vec2(-1.0, 1.0)).rgb;
    c += texture(uSource, vUv + uSourceTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    float brightness = max(c.r, max(c.g, c.b));
    float keep = max(brightness - uThreshold, 0.0) / max(brightness, 1e-4);
    fragColor = vec4(c * keep, 1.0);
}
)";
}

const char* blurFragmentShader() {
    return R"(
uniform sampler2D uSource;
uniform vec2 uStep; // one source texel along the blur direction

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

void main() {
    // Each pass halves the image along its direction, so every output sits on the line between
    // two source texels: a 20-tap Gaussian (sigma 3.66 source texels) from ten bilinear taps, with
    // half the outputs of a blur at the source's size.
    vec3 c = (texture(uSource, vUv + uStep * 0.9813458).rgb + texture(uSource, vUv - uStep * 0.9813458).rgb) * 0.2094927;
    c += (texture(uSource, vUv + uStep * 2.9442443).rgb + texture(uSource, vUv - uStep * 2.9442443).rgb) * 0.1562791;
    c += (texture(uSource, vUv + uStep * 4.9077543).rgb + texture(uSource, vUv - uStep * 4.9077543).rgb) * 0.0869637;
    c += (texture(uSource, vUv + uStep * 6.8722539).rgb + texture(uSource, vUv - uStep * 6.8722539).rgb) * 0.0360935;
    c += (texture(uSource, vUv + uStep * 8.8380799).rgb + texture(uSource, vUv - uStep * 8.8380799).rgb) * 0.0111711;
    fragColor = vec4(c, 1.0);
}
)";
}

// The order of the steps matters, and nothing is clamped before the end, so a sum above 1 can
// still be brought back by a low exposure. Contrast turns about 0.5: at 2, a value of 0.6 becomes
// 0.7. The squared distance for the vignette is 1 in the corners and 0.5 at the middle of an edge,
// so a strength of 0.3 leaves 0.7 and 0.85 there. The unfiltered fetch goes by gl_FragCoord and so
// relies on a viewport that starts at (0, 0).
const char* gradeFragmentShader() {
    return R"(
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uTint;
uniform float uVignette;
uniform bool uSceneStretched;

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

void main() {
    // A scene of the output's size gives its texel under this pixel, unfiltered; a smaller one is
    // stretched over the output, filtered.
    vec3 scene = uSceneStretched ? texture(uScene, vUv).rgb : texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
    vec3 c = scene + texture(uBloom, vUv).rgb * uBloomIntensity;
    c *= uExposure;
    c = (c - 0.5) * uContrast + 0.5;
    float luminance = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luminance), c, uSaturation);
    c *= uTint;
    vec2 fromCentre = (vUv - 0.5) * 1.41421356;
    c *= 1.0 - uVignette * dot(fromCentre, fromCentre);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";
}

// Alpha is written as 1, as the grade does, so whatever blending left in the scene's alpha does
// not reach the output.
const char* stretchFragmentShader() {
    return R"(
uniform sampler2D uSource;

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = vec4(texture(uSource, vUv).rgb, 1.0);
}
)";
}

} // namespace ob::gl
