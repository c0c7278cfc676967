// What the GL backend did in its last frame: for tests of batching and for the frame benchmark.
#pragma once

namespace ob::gl {

struct GlFrameStatistics {
    int drawCalls = 0; // every glDraw* call, post-processing and overlay included
    int meshInstances = 0; // mesh renderers drawn
    int culled = 0; // mesh renderers outside the view
    long triangles = 0; // mesh triangles drawn
    int particles = 0;
    int overlayCommands = 0;
    long scenePixels = 0; // pixels the 3D scene was drawn with (its scale applied)
};

} // namespace ob::gl
