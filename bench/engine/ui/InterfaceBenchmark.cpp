// The interface's share of a frame on a busy game screen: layout and hit testing at frame begin,
// pointer routing with fingers held, and filling the overlay, for growing numbers of widgets.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <string>

namespace ob {
namespace {

// `bars` health bars (a slider with a fill each), ten buttons and a few labels on one canvas.
void build(Scene& s, int bars) {
    GameObject& canvas = s.createObject("canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < bars; ++i) {
        GameObject& bar = s.createObject("bar", &canvas.transform());
        // Cells are 90 by 20 with 12 to a row, leaving a gap of 10 around the 80 by 10 bars. Bar
        // 13 lands in column 1, row 1, at (-450, -280).
        bar.addComponent<UiRect>().setAnchors(
            {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 10},
            {static_cast<float>(i % 12) * 90 - 540, static_cast<float>(i / 12) * 20 - 300});
        bar.addComponent<Image>();
        GameObject& fill = s.createObject("fill", &bar.transform());
        fill.addComponent<UiRect>().stretch();
        fill.addComponent<Image>().raycastTarget = false;
        Slider& slider = bar.addComponent<Slider>();
        slider.fillRect = fill.getComponent<UiRect>();
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& button = s.createObject("button", &canvas.transform());
        // A pitch of 130 for a width of 120 runs from x = -20 for the first button to -1190 for
        // the tenth.
        button.addComponent<UiRect>().setAnchors({1, 0}, {1, 0}, {120, 120},
                                                 {-20 - 130 * static_cast<float>(i), 20});
        button.addComponent<Image>().fillMethod = Image::Radial360;
        button.addComponent<Button>();
    }
    for (const char* text : {"Le progrès de la planète : 42 %", "Прогресс планеты", "x3"}) {
        GameObject& label = s.createObject("label", &canvas.transform());
        label.addComponent<UiRect>().setAnchors({0.5f, 1}, {0.5f, 1}, {600, 60}, {0, -20});
        label.addComponent<Text>(text);
    }
}

void interfaceFrame(benchmark::State& state) {
    const int bars = static_cast<int>(state.range(0));
    // Input is static state that outlives a run, so it is reset on the way in and out; otherwise
    // held fingers would carry over to the next widget count.
    Input::reset();
    Engine engine;
    InputSystem input;
    UiSystem ui;
    engine.addSystem(input);
    engine.addSystem(ui);
    SceneManager::registerScene("bench", [bars](Scene& s) { build(s, bars); });
    engine.loadSceneNow("bench");
    // Both fingers go down before the untimed ticks, so the loop measures held fingers and not the
    // press.
    Input::pressTouch(0, {200, 200});
    Input::pressTouch(1, {1200, 80});
    DrawList2D list;
    for (int i = 0; i < 10; ++i)
        engine.tick(1 / 60.f);

    for (auto _ : state) {
        Input::moveTouch(0, {200 + static_cast<float>(state.iterations() % 50), 200});
        ui.frameBegin();
        // The list outlives the iteration; without this, the vertices of earlier frames would pile
        // up.
        list.clear();
        ui.draw(list);
        // The loop calls the interface directly instead of engine.tick, so it closes the input
        // frame itself.
        Input::endFrame();
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // The list still holds the last iteration's output, so this is one frame's count, not a sum.
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
    Input::reset();
}
// Zero bars gives the cost of buttons and labels alone; 400 bars add 800 objects, a bar and a fill
// each.
BENCHMARK(interfaceFrame)->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ob

BENCHMARK_MAIN();
