// A steady interface frame allocates nothing: fingers dragging and holding widgets, a key held
// on a bound button, gauges and sliders changing, labels drawn, everything laid out and drawn
// into the renderer's overlay every frame.
#include "UiWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>

namespace ob {
namespace {

TEST(UiAllocationTest, ASteadyFrameAllocatesNothing) {
    test::UiWorld ui;
    RenderSystem renderer; // headless: the overlay is filled and emptied, nothing is drawn
    ui.world.engine().addSystem(renderer);
    std::vector<Slider*> bars;
    std::vector<Image*> gauges;
    Text* score = nullptr;
    int clicks = 0;
    ui.load([&](Scene& s) {
        GameObject& canvas = test::makeCanvas(s);
        for (int i = 0; i < 40; ++i) {
            GameObject& bar = test::makeElement(
                s, canvas, "bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 12},
                {static_cast<float>(i % 8) * 130 - 450, static_cast<float>(i / 8) * 40 - 200});
            bar.addComponent<Image>();
            GameObject& fill = s.createObject("fill", &bar.transform());
            fill.addComponent<UiRect>().stretch();
            fill.addComponent<Image>().raycastTarget = false;
            Slider& slider = bar.addComponent<Slider>();
            slider.fillRect = fill.getComponent<UiRect>();
            slider.addValueChangedListener([](float) {});
            bars.push_back(&slider);
        }
        for (int i = 0; i < 3; ++i) {
            test::PointerRecorder& w =
                test::makeWidget(s, canvas, "button", {static_cast<float>(i) * 200 - 200, 250});
            Image* image = w.gameObject().getComponent<Image>();
            image->fillMethod = i == 0 ? Image::Radial360 : Image::Vertical;
            gauges.push_back(image);
            w.gameObject().addComponent<Button>().addClickListener([&clicks] { ++clicks; });
            w.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Space});
        }
        GameObject& label = test::makeElement(s, canvas, "score", {0.5f, 1}, {0.5f, 1}, {600, 80}, {0, -10});
        score = &label.addComponent<Text>("Le progrès de la planète : 0");
        test::makeElement(s, canvas, "title", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 80}, {0, 0})
            .addComponent<Text>("Прогресс планеты");
    });

    Input::pressTouch(0, {440, 610});
    Input::pressTouch(1, {840, 610});
    Input::setKey(Key::Space, true);
    auto frame = [&](int i) {
        const float t = static_cast<float>(i % 60) / 60.f;
        for (Slider* bar : bars)
            bar->setValue(t);
        for (Image* gauge : gauges)
            gauge->fillAmount = 1 - t;
        Input::moveTouch(0, {440 + t * 30, 610});
        // The score changes now and then, as it does in play.
        if (i % 30 == 0)
            score->setText(i % 60 == 0 ? "Le progrès de la planète : 1" : "Le progrès de la planète : 2");
        ui.frame();
    };
    for (int i = 0; i < 120; ++i)
        frame(i); // warm-up: first layouts, reserved buffers settle

    const test::AllocationScope scope;
    for (int i = 120; i < 240; ++i)
        frame(i);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(clicks, 0); // everything stayed held
}

} // namespace
} // namespace ob
