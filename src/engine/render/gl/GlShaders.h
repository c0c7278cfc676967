// The renderer's shader sources, written once in the common subset of GLSL 3.30 core and GLSL ES
// 3.00; GlProgram puts the version line (and the precision lines for ES) in front at load.
#pragma once

namespace ob::gl {

// Meshes of every ShaderKind: one source, specialised by LIGHTING, PLANET, SHIELD and TEXTURED, and
// by the light set-up (DIRECTIONAL_LIGHTS and POINT_LIGHTS, both defined, 0 for unlit kinds).
const char* surfaceVertexShader();
const char* surfaceFragmentShader();
// Camera-facing particle quads, one instance per particle.
const char* particleVertexShader();
const char* particleFragmentShader();
// The 2D overlay, in pixels with the origin at the bottom-left.
const char* overlayVertexShader();
const char* overlayFragmentShader();
// Post-processing: a full-screen triangle, then bright-pass, blur and the final grade; and the
// plain stretch of a scene drawn with fewer pixels than the frame.
const char* fullScreenVertexShader();
const char* brightPassFragmentShader();
const char* blurFragmentShader();
const char* gradeFragmentShader();
const char* stretchFragmentShader();

} // namespace ob::gl
