// triada-strip OUT.png --scene NAME --object NAME [--run AXIS] [--press BUTTON@FRAME]...
//              (a press holds the button from FRAME for four frames)
//              [--frames N] [--scale K] [--assets DIR]
// Plays a scene headless (0.02 s frames) with the "Horizontal" axis held at AXIS, presses the
// named on-screen buttons at their frames, and records the sprite the object draws after each
// frame. Every change of sprite becomes one cell of the strip, so the picture shows the frames
// the animator really chose, in order, with their names printed on stdout.

#include "Picture.h"

#include "game/HeadlessGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/PointerDispatch.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtCanvas.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Options {
    std::string out, scene, object, assets = TRIADA_SOURCE_ASSETS;
    float axis = 0;
    int frames = 50, scale = 2;
    std::vector<std::pair<std::string, int>> presses;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--scene") o.scene = value();
        else if (a == "--object") o.object = value();
        else if (a == "--run") o.axis = std::strtof(value().c_str(), nullptr);
        else if (a == "--frames") o.frames = std::atoi(value().c_str());
        else if (a == "--scale") o.scale = std::atoi(value().c_str());
        else if (a == "--assets") o.assets = value();
        else if (a == "--press") {
            std::string v = value();
            size_t at = v.rfind('@');
            if (at == std::string::npos) return false;
            o.presses.emplace_back(v.substr(0, at), std::atoi(v.c_str() + at + 1));
        } else if (o.out.empty() && a[0] != '-') o.out = a;
        else return false;
    }
    return !o.out.empty() && !o.scene.empty() && !o.object.empty() && o.frames > 0 && o.scale > 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace triada;
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: triada-strip OUT.png --scene NAME --object NAME [--run AXIS] "
                             "[--press BUTTON@FRAME]... [--frames N] [--scale K] [--assets DIR]\n");
        return 2;
    }
    HeadlessGame game(o.assets);
    game.engine.scenes().loadNow(o.scene);
    std::vector<std::string> shown;
    for (int f = 1; f <= o.frames; ++f) {
        game.engine.input().overrideAxis("Horizontal", o.axis);
        // A press is held for a few frames, as a finger would: the heroes read a held button.
        constexpr int kHeld = 4;
        for (auto& [button, at] : o.presses) {
            if (at != f && at + kHeld != f) continue;
            GameObject* b = game.engine.world().find(button);
            if (!b) {
                std::fprintf(stderr, "triada-strip: no active object '%s' at frame %d\n", button.c_str(), f);
                return 1;
            }
            PointerEvent ev;
            if (at == f) {
                dispatchPointer(*b, PointerPhase::Down, ev);
            } else {
                dispatchPointer(*b, PointerPhase::Up, ev);
                dispatchPointer(*b, PointerPhase::Click, ev);
            }
        }
        game.engine.frame(0.02);
        GameObject* obj = game.engine.world().findIncludingInactive(o.object);
        auto* sr = obj ? obj->getComponent<SpriteRenderer>() : nullptr;
        if (!sr) {
            std::fprintf(stderr, "triada-strip: no object '%s' with a SpriteRenderer in '%s'\n", o.object.c_str(),
                         o.scene.c_str());
            return 1;
        }
        if (shown.empty() || shown.back() != sr->sprite) shown.push_back(sr->sprite);
    }
    const int cell = 64 * o.scale;
    Picture strip(cell * int(shown.size()), cell, rgb(0xe8eef5));
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i % 2) strip.fill(float(i) * cell, 0, float(cell), float(cell), rgb(0xdbe3ec));
        if (const ArtCanvas* art = paintedSprite(shown[i]))
            strip.draw(*art, float(i) * cell, float(cell - art->height() * o.scale), float(art->width() * o.scale),
                       float(art->height() * o.scale), Color{1, 1, 1, 1});
        std::printf("%s\n", shown[i].c_str());
    }
    return strip.savePng(o.out) ? 0 : 1;
}
