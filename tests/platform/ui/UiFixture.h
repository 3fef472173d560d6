#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene_io/SceneLoader.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace triada::testing {

// Writes every pointer event it gets into a journal as "Name:Phase:pointer".
class PointerProbe : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    Vec2 lastDelta{0, 0};
    void note(const char* phase, const PointerEvent& e) {
        if (journal)
            journal->push_back(gameObject().name() + ":" + phase + ":" + std::to_string(e.pointerId));
    }
    void onPointerDown(const PointerEvent& e) override { note("Down", e); }
    void onPointerUp(const PointerEvent& e) override { note("Up", e); }
    void onDrag(const PointerEvent& e) override {
        lastDelta = e.delta;
        note("Drag", e);
    }
    void onPointerClick(const PointerEvent& e) override { note("Click", e); }
};

// The action buttons' press offset: up 6 units while the pointer is down.
class Riser : public Behaviour {
public:
    void onPointerDown(const PointerEvent&) override { transform().translate(Vec3(0, 6, 0)); }
    void onPointerUp(const PointerEvent&) override { transform().translate(Vec3(0, -6, 0)); }
};

// Takes rays only left of `maxX` screen pixels.
class LeftOfFilter : public Behaviour, public RaycastFilter {
public:
    float maxX = 0;
    bool isRaycastLocationValid(Vec2 p) const override { return p.x < maxX; }
};

// A level map: records the build indices it was asked to load.
class Loader : public Behaviour {
public:
    std::vector<int> loads;
    void LoadTo(int index) { loads.push_back(index); }
    int ends = 0;
    void Ended() { ++ends; }
};

// A headless engine with the UI types and module; the canvas' reference resolution equals the
// 1280x720 screen, so canvas units are pixels (y up) unless a test says otherwise.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : engine(types(), prefs), loader(engine, TRIADA_TEST_ASSETS) {
        ui = &engine.addModule(std::make_unique<UiModule>(engine));
        ui->setDrawQueue(&queue);
    }

    static TypeRegistry& types() {
        static TypeRegistry* t = [] {
            auto* r = new TypeRegistry;
            r->add<Transform>("Transform");
            registerUiTypes(*r);
            r->add<PointerProbe>("PointerProbe");
            r->add<Loader>("Loader", [](TypeRegistry::Builder<Loader>& b) {
                b.method("LoadTo", &Loader::LoadTo).method("Ended", &Loader::Ended);
            });
            return r;
        }();
        return *t;
    }

    GameObject& canvas(const std::string& name, int sortingOrder = 0) {
        GameObject& g = engine.world().create(name);
        auto& c = g.addComponent<UiCanvas>();
        c.referenceResolution = Vec2(1280, 720);
        c.sortingOrder = sortingOrder;
        return g;
    }
    // A centred-anchor element of `size` whose centre sits `pos` from its parent's centre.
    GameObject& element(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size) {
        GameObject& g = engine.world().create(name, &parent.transform());
        auto& rt = g.addComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.setAnchoredPosition(pos);
        return g;
    }
    PointerProbe& probe(GameObject& g) {
        auto& p = g.addComponent<PointerProbe>();
        p.journal = &journal;
        return p;
    }
    void loadJson(const std::string& json) {
        engine.replaceScene([&] { loader.loadDocument(Json::parse(json), "test.json"); });
    }
    void frame() {
        queue.clear();
        engine.frame(0.02);
    }
    // A finger event; positions in screen pixels.
    void finger(Uint32 type, int id, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / ui->screenSize().x;
        e.tfinger.y = at.y / ui->screenSize().y;
        ui->handleEvent(e);
    }
    void tap(Vec2 at) {
        ui->queuePointerDown(UiModule::kMousePointer, at);
        ui->queuePointerUp(UiModule::kMousePointer, at);
        frame();
    }

    MemoryPreferencesStore prefs;
    Engine engine;
    SceneLoader loader;
    UiModule* ui = nullptr;
    DrawQueue queue;
    std::vector<std::string> journal;
};

} // namespace triada::testing
