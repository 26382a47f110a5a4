#pragma once
// GLSL ES 3.00 sources: the same text runs on GL ES 3 and WebGL 2.
namespace lumette::render::shaders {

// Toon-shaded instanced meshes: two soft light bands over the ambient, a rim light, overlay flash, fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The same with outline shells in the draw: the mesh pushed out along its normals, its far faces only, in
// a dark tone of its colour (instances with params.w = 1).
extern const char* const kShelledMeshFragment;
// A gradient sky from a full-screen triangle, meeting the fog at the horizon.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Soft round shadows on the ground and camera-facing particles, one instanced quad each, in one draw.
extern const char* const kSpotVertex;
extern const char* const kSpotFragment;
// The UI: textured quads in canvas pixels; mode picks sprite sheet, font distance field or flat colour.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace lumette::render::shaders
