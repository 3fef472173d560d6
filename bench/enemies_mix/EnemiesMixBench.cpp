#include "enemies/flyers/Flyer.h"
#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/slugs/Slug.h"
#include "game/HeadlessGame.h"
#include "heroes/art/ArtScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene_io/SceneLoader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace triada {
namespace {

// "Art 1" with 200 enemies spread around the hero, a third each of ground fighters, slugs and
// flyers, all with an aggro radius that takes in the whole level, so every one chases.
class MixedLevel {
public:
    static constexpr int kEnemies = 200;

    MixedLevel() : game(TRIADA_BENCH_ASSETS) {
        Log::setQuiet(true);
        engine.scenes().loadNow("Art 1");
        // Exactly the 200 below: the level's own enemies go.
        for (auto& o : engine.world().objects())
            if (o->compareTag("Enemy")) engine.destroy(*o);
        engine.frame(0.02);
        hero = engine.world().findIncludingInactive("Art")->getComponent<ArtScript>();

        for (int i = 0; i < kEnemies; ++i) {
            float x = -40.0f + 80.0f * static_cast<float>(i) / kEnemies;
            switch (i % 3) {
            case 0:
                groundFighter(x);
                break;
            case 1:
                smallEnemy("Slugs", x, -2.6f).stoppingDistance = 1000;
                break;
            default:
                smallEnemy("EnemyFly", x, 1.0f).stoppingDistance = 1000;
                break;
            }
        }
        for (int i = 0; i < 10; ++i)
            frame();
    }

    GameObject& spawn(const std::string& kind, float x, float y) {
        return game.loader.templates().get(kind).build(engine, Vec3(x, y, 0), Quat(1, 0, 0, 0));
    }
    SmallEnemy& smallEnemy(const std::string& kind, float x, float y) {
        SmallEnemy& e = *spawn(kind, x, y).getComponent<SmallEnemy>();
        enemies.push_back(&e);
        return e;
    }
    // The fighter's template leaves its patrol point to the level.
    void groundFighter(float x) {
        ArtGroundFighter& e = *spawn("Enemy", x, -2.5f).getComponent<ArtGroundFighter>();
        e.point = &engine.world().create("Enemy point").transform();
        e.point->setPosition(Vec3(x, -2.5f, 0));
        e.stoppingDistance = 1000;
        enemies.push_back(&e);
    }

    // One level frame. The hero is kept alive so that the fight never ends in the death panel.
    void frame() {
        hero->health = 1000000;
        hero->death = false;
        engine.frame(0.02);
    }

    // What the enemies' behaviours do in one frame, without the engine around them: every
    // enemy's frame, and the flyers' look for a touching hero on the frame's physics step.
    void enemyBehaviours() {
        for (Behaviour* b : enemies) {
            b->fixedUpdate();
            b->update();
        }
    }

    HeadlessGame game;
    Engine& engine = game.engine;
    ArtScript* hero = nullptr;
    std::vector<Behaviour*> enemies;
};

void BM_LevelFrameWith200ChasingEnemies(benchmark::State& state) {
    MixedLevel level;
    for (auto _ : state)
        level.frame();
}
BENCHMARK(BM_LevelFrameWith200ChasingEnemies)->Unit(benchmark::kMillisecond);

// The enemies' behaviours alone, as they run in a frame of the level above.
void BM_BehavioursOf200ChasingEnemies(benchmark::State& state) {
    MixedLevel level;
    for (auto _ : state)
        level.enemyBehaviours();
}
BENCHMARK(BM_BehavioursOf200ChasingEnemies)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace triada
