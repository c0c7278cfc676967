// A fixture whose game world draws through the program's shared GL context at 1280x720: it skips
// without a display, fails when the shaders did not build, and lets go of the backend afterwards.
// A fixture with set-up of its own calls SetUp() first and goes on only when ready().
#pragma once

#include "engine/render/Screen.h"
#include "support/GameWorld.h"
#include "support/GlTestContext.h"

#include <gtest/gtest.h>

namespace ob::test {

template <class Base = ::testing::Test> class DrawnWorldTest : public Base {
protected:
    static constexpr int kDrawnWidth = 1280;
    static constexpr int kDrawnHeight = 720;

    void SetUp() override {
        GlTestContext& context = GlTestContext::shared(kDrawnWidth, kDrawnHeight);
        if (!context.skipReason.empty()) GTEST_SKIP() << context.skipReason;
        ASSERT_TRUE(context.backend) << context.buildError;
        context.window->makeCurrent();
        backend = context.backend.get();
        Screen::setSize(kDrawnWidth, kDrawnHeight);
    }
    void TearDown() override {
        if (backend) world.systems().render.setBackend(nullptr);
    }
    // Whether the context is there to draw with (not skipped, not failed).
    bool ready() const { return backend != nullptr; }

    GameWorld world;
    gl::GlBackend* backend = nullptr;
};

} // namespace ob::test
