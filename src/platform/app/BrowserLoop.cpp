#ifdef __EMSCRIPTEN__
#include "platform/app/BrowserLoop.h"

#include "platform/app/BrowserSaves.h"
#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFootprint.h"
#include "platform/ui/UiModule.h"

#include <emscripten.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace triada {

namespace {
struct Running {
    Engine& engine;
    SqlitePreferencesStore& store;
    std::function<bool()> frame;
    BrowserSaves saves;
    std::string answer; // the last text handed to the page, kept until its next call
};
Running* running = nullptr;

void browserFrame(void* arg) {
    Running& r = *static_cast<Running*>(arg);
    if (!r.frame()) {
        emscripten_cancel_main_loop();
        r.store.close();
        EM_ASM({ if (Module.triadaSyncSaves) Module.triadaSyncSaves(); });
        return;
    }
    r.saves.afterFrame(emscripten_get_now() / 1000.0);
}

std::vector<std::string> splitFields(const char* list) {
    std::vector<std::string> out;
    std::stringstream in(list ? list : "");
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}
} // namespace

void BrowserLoop::run(Engine& engine, SqlitePreferencesStore& store, std::function<bool()> frame) {
    running = new Running{engine, store, std::move(frame), BrowserSaves(store), {}};
    EM_ASM({ if (Module.triadaStarted) Module.triadaStarted(); });
    // 0 frames a second: the browser's animation frames, paced to the display.
    emscripten_set_main_loop_arg(browserFrame, running, 0, 1);
    __builtin_unreachable();
}

} // namespace triada

// What the page may call (web/page.js and the browser test).
extern "C" {

// The state dump as JSON, with the same field filters as the command line's --fields.
EMSCRIPTEN_KEEPALIVE const char* triada_state(const char* fields) {
    using namespace triada;
    if (!running) return "null";
    running->answer = dumpState(running->engine, splitFields(fields)).dump();
    return running->answer.c_str();
}

// Where the active UI element of that name is, in the game's drawing pixels: [x, y, w, h]
// from the top-left, or null when there is none.
EMSCRIPTEN_KEEPALIVE const char* triada_ui_rect(const char* name) {
    using namespace triada;
    if (!running) return "null";
    running->answer = "null";
    for (const auto& obj : running->engine.world().objects()) {
        if (!obj->activeInHierarchy() || obj->name() != name) continue;
        if (auto* rect = obj->getComponent<RectTransform>()) {
            UiRect r = rect->screenRect();
            std::ostringstream out;
            out << "[" << r.x << "," << r.y << "," << r.width << "," << r.height << "]";
            running->answer = out.str();
            break;
        }
    }
    return running->answer.c_str();
}

// Where the game's UI stands now, in drawing pixels: {"controls": [[x, y, w, h], ...], "graphics":
// [...]}, what a press works on and what is only drawn. The page keeps its own button off both.
EMSCRIPTEN_KEEPALIVE const char* triada_ui_footprint() {
    using namespace triada;
    if (!running) return "null";
    auto* ui = running->engine.module<UiModule>();
    UiFootprint f = UiFootprint::of(running->engine.world(), ui ? ui->screenSize() : Vec2{1280, 720});
    auto list = [](const std::vector<UiRect>& rects) {
        nlohmann::json out = nlohmann::json::array();
        for (const UiRect& r : rects) out.push_back({r.x, r.y, r.width, r.height});
        return out;
    };
    running->answer = nlohmann::json{{"controls", list(f.controls)}, {"graphics", list(f.graphics)}}.dump();
    return running->answer.c_str();
}

// The page is hidden or closing: what was played goes to storage now.
EMSCRIPTEN_KEEPALIVE void triada_flush_saves() {
    if (triada::running) triada::running->saves.flushNow();
}
}
#endif
