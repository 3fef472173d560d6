/*
 * Sets up an engine with a render module chosen by the caller, so that a test can add sprites,
 * step frames and look at either the draw queue or the picture.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace triada {

// An engine with one render module and a main camera at the origin (orthographic size 5).
class RenderFixture {
public:
    // Members are built in the order they are declared, so types and prefs must stay above engine,
    // which takes both. The render types are registered before the camera component is added.
    explicit RenderFixture(std::unique_ptr<RenderModule> module) : engine(types, prefs) {
        registerRenderTypes(types);
        render = &engine.addModule(std::move(module));
        GameObject& camObj = engine.world().create("Main Camera");
        camObj.setTag("MainCamera");
        camera = &camObj.addComponent<Camera>();
    }

    SpriteRenderer& sprite(const std::string& name, const std::string& spriteName, Vec3 pos = {0, 0, 0}) {
        GameObject& obj = engine.world().create(name);
        obj.transform().setPosition(pos);
        SpriteRenderer& r = obj.addComponent<SpriteRenderer>();
        r.sprite = spriteName;
        return r;
    }

    // Gives the first match in queue order, or null when no item shows that sprite.
    const DrawItem* findItem(const std::string& spriteName) const {
        for (const DrawItem& item : render->queue().items())
            if (item.sprite == spriteName) return &item;
        return nullptr;
    }

    // A fixed step keeps tests independent of the clock: 50 frames are one second.
    void frame() { engine.frame(0.02); }

    TypeRegistry types;
    MemoryPreferencesStore prefs;
    Engine engine;
    RenderModule* render = nullptr;
    Camera* camera = nullptr;
};

} // namespace triada
