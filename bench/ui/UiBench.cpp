/*
 * Measures how long the UI module takes to emit draw items and to answer a raycast, on scenes of 5
 * and 50 panels. Both benchmarks build a Hud before the timed loop, so object creation and the
 * first engine frame stay out of the result. The draw benchmark then calls lateUpdate() directly
 * on a queue it clears itself, while the raycast one queries the finished scene.
 */
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/render/DrawQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"

#include <benchmark/benchmark.h>

namespace triada {
namespace {

// A HUD-sized scene: `panels` panels of ten buttons, each with an image and a label.
struct Hud {
    TypeRegistry types;
    MemoryPreferencesStore prefs;
    // Built from types and prefs, so it must be declared after both: members are constructed in
    // declaration order.
    Engine engine{types, prefs};
    UiModule* ui = nullptr;
    DrawQueue queue;

    explicit Hud(int panels) {
        ui = &engine.addModule(std::make_unique<UiModule>(engine));
        ui->setDrawQueue(&queue);
        GameObject& root = engine.world().create("Canvas");
        root.addComponent<UiCanvas>();
        for (int p = 0; p < panels; ++p) {
            GameObject& panel = engine.world().create("Panel", &root.transform());
            auto& rt = panel.addComponent<RectTransform>();
            rt.sizeDelta = Vec2(1800, 90);
            // Eleven rows from y -500 to 450; panel 11 is back at -500, so the 50-panel scene
            // stacks panels on each other.
            rt.setAnchoredPosition(Vec2(0, -500 + (p % 11) * 95));
            panel.addComponent<Image>();
            for (int b = 0; b < 10; ++b) {
                GameObject& button = engine.world().create("Button", &panel.transform());
                auto& brt = button.addComponent<RectTransform>();
                brt.sizeDelta = Vec2(160, 80);
                // Ten buttons 160 wide at a step of 180 leave gaps of 20 and run from x -810 to
                // 810.
                brt.setAnchoredPosition(Vec2(-810 + b * 180, 0));
                button.addComponent<Image>().sprite = "Button";
                button.addComponent<Button>();
                GameObject& label = engine.world().create("Label", &button.transform());
                auto& lrt = label.addComponent<RectTransform>();
                lrt.anchorMin = Vec2(0, 0);
                lrt.anchorMax = Vec2(1, 1);
                lrt.sizeDelta = Vec2(0, 0);
                label.addComponent<Text>().text = "Кнопка";
            }
        }
        engine.frame(0.02);
    }
};

void BM_EmitDrawItems(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        hud.queue.clear();
        hud.ui->lateUpdate(hud.engine);
        benchmark::DoNotOptimize(hud.queue.size());
    }
    // The queue still holds the last pass, whose size stands for each of them: 100 iterations of
    // 200 items count as 20000.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hud.queue.size()));
}
BENCHMARK(BM_EmitDrawItems)->Arg(5)->Arg(50);

void BM_Raycast(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(hud.ui->raycast(Vec2(640, 360)));
}
BENCHMARK(BM_Raycast)->Arg(5)->Arg(50);

} // namespace
} // namespace triada

BENCHMARK_MAIN();
