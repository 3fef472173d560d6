#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace triada {
namespace {

// The HUD of a busy level: fifty labels, most of them the same text every frame.
class HudTexts : public EngineModule {
public:
    explicit HudTexts(int count) : count_(count) {}
    int changing = 5; // labels whose text changes every frame (timers, counters)
    void lateUpdate(Engine& e) override {
        auto& q = e.module<RenderModule>()->queue();
        for (int i = 0; i < count_; ++i) {
            DrawItem t;
            t.kind = DrawItem::Kind::Text;
            t.screenSpace = true;
            t.text = i < changing ? "Время: " + std::to_string(e.time().frameCount() + i)
                                  : "Монеты " + std::to_string(i * 37);
            t.fontSize = 18 + i % 3 * 4;
            t.center = {80.0f + (i % 5) * 240.0f, 40.0f + (i / 5) * 64.0f};
            t.size = {220, 40};
            t.color = {1, 1, 1, 1};
            t.align = i % 3 - 1;
            q.add(t);
        }
    }

private:
    int count_;
};

// 2,000 sprites of the game's kinds spread over the visible area, some mirrored and rotated.
void populate(Engine& engine, int sprites) {
    static const std::array<const char*, 12> kinds{"Art",      "Kira",   "Fill",  "Enemy",
                                                   "Enemy1",   "Slug",   "Coin",  "Bullet",
                                                   "FireBall", "Ground", "Flyer", "Diamond"};
    GameObject& cam = engine.world().create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    for (int i = 0; i < sprites; ++i) {
        GameObject& obj = engine.world().create("Sprite" + std::to_string(i));
        obj.transform().setPosition({-8.5f + (i % 50) * 0.35f, -4.5f + (i / 50) * 0.23f, 0});
        if (i % 7 == 0) obj.transform().setEulerAngles({0, 180, 0});
        if (i % 11 == 0) obj.transform().setEulerAngles({0, 0, 25});
        auto& r = obj.addComponent<SpriteRenderer>();
        r.sprite = kinds[i % kinds.size()];
        r.sortingOrder = i % 5;
        r.size = {0.8f, 0.8f};
        if (i % 13 == 0) r.setMaterial(Material::load("Blink"));
    }
}

void frames(benchmark::State& state, std::unique_ptr<RenderModule> module) {
    TypeRegistry types;
    registerRenderTypes(types);
    MemoryPreferencesStore prefs;
    Engine engine(types, prefs);
    engine.addModule(std::move(module));
    engine.addModule(std::make_unique<HudTexts>(int(state.range(1))));
    populate(engine, int(state.range(0)));
    engine.frame(1.0 / 60); // textures and texts made on the first frame
    for (auto _ : state)
        engine.frame(1.0 / 60);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OffscreenFrame(benchmark::State& state) {
    frames(state, RenderModule::offscreen(1280, 720));
}
// Arguments: sprites, texts. The first row is the target frame; the others split its cost.
BENCHMARK(BM_OffscreenFrame)
    ->Args({2000, 50})
    ->Args({2000, 0})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frame without drawing: the cost of gathering, sorting and the engine frame itself.
void BM_HeadlessFrame(benchmark::State& state) {
    frames(state, RenderModule::headless(1280, 720));
}
BENCHMARK(BM_HeadlessFrame)->Args({2000, 50})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace triada
