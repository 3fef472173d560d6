/*
 * Restyles a freshly loaded level to the place its scene name selects. The name is turned into a
 * WorldSetting, and nothing is touched when there is none; otherwise that one setting drives the
 * background, camera, music and ground, and still props get their animators last. Objects are
 * recognised by the sprite or clip names from the scene data. The hills layer is the measure for
 * the bands added behind it, so it is split into pieces first and measured afterwards.
 */
#include "world/WorldLook.h"

#include "world/GroundDresser.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/WorldSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <string_view>

namespace triada {

namespace {

// Each chapter moves through three places over its fifteen levels.
struct ChapterPlaces {
    // Ends with the space, so the level number starts right at prefix.size().
    std::string_view prefix;
    const char* places[3];
};
constexpr ChapterPlaces kChapters[] = {
    {"Art ", {"ArtMeadow", "ArtForest", "ArtRuins"}},
    {"Kira ", {"KiraHarbour", "KiraFactory", "KiraRooftops"}},
    {"Fill ", {"FillHills", "FillCaves", "FillPeaks"}},
};
constexpr int kLevelsPerPlace = 5;

// A layer of factor f is laid out to cover 1 - f of the course, so the far layer needs a fifth of
// it and the clouds a tenth.
constexpr float kFarFactor = 0.8f, kCloudFactor = 0.9f;

// A background layer is drawn as pieces of its painted picture's shape (twice as wide as high),
// every other one mirrored so they meet without a seam, instead of one picture stretched over
// the whole level.
void drawInPieces(World& world, GameObject& layer, const std::string& sprite) {
    auto* sr = layer.getComponent<SpriteRenderer>();
    Vec2 full = sr->size;
    // Rounds to the nearest whole number of pieces, at least one: a 60 by 10 layer gives 60 / 20 =
    // 3 pieces, each 20 wide.
    int n = std::max(1, int(std::lround(full.x / (full.y * 2))));
    float piece = full.x / float(n);
    Vec3 centre = layer.transform().position();
    float left = centre.x - full.x / 2;
    sr->sprite = sprite;
    sr->size = {piece, full.y};
    // The layer itself becomes the leftmost piece. It moves before the others are made as its
    // children, or they would be carried along with it.
    layer.transform().setPosition({left + piece / 2, centre.y, centre.z});
    for (int i = 1; i < n; ++i) {
        GameObject& part = world.create(layer.name() + " " + std::to_string(i + 1), &layer.transform());
        auto& copy = part.addComponent<SpriteRenderer>();
        copy.sprite = sprite;
        copy.size = sr->size;
        copy.color = sr->color;
        copy.sortingLayer = sr->sortingLayer;
        copy.sortingOrder = sr->sortingOrder;
        copy.flipX = i % 2 == 1;
        part.transform().setPosition({left + piece * (float(i) + 0.5f), centre.y, centre.z});
    }
}

void dressBackground(World& world, const WorldSetting& s) {
    struct Layer {
        GameObject* obj;
        std::string sprite;
    };
    // Gathered first and split after the scan, because drawInPieces creates objects in the world
    // being walked.
    std::vector<Layer> layers;
    GameObject* hills = nullptr;
    for (auto& obj : world.objects()) {
        auto* sr = obj->getComponent<SpriteRenderer>();
        if (!sr) continue;
        std::string to = sr->sprite == "Sky"      ? s.name + "/Sky"
                         : sr->sprite == "Hills"  ? s.name + "/Mid"
                         : sr->sprite == "Forest" ? s.name + "/Near"
                                                  : std::string();
        if (to.empty()) continue;
        bool parallax = obj->getComponent<ParallaxLayer>() != nullptr;
        if (parallax && sr->sprite == "Hills") hills = obj.get();
        // The sky, and anything without a ParallaxLayer, just gets the new sprite name and keeps
        // its size.
        if (parallax && sr->sprite != "Sky") layers.push_back({obj.get(), to});
        else sr->sprite = to;
    }
    for (const Layer& l : layers) drawInPieces(world, *l.obj, l.sprite);
    if (!hills) return;
    // The far layer spans what the hills' span shows of the level, at its own slower pace.
    auto* hillSprite = hills->getComponent<SpriteRenderer>();
    float hillFactor = hills->getComponent<ParallaxLayer>()->factor;
    // The hills are already split here, so size.x is one piece and the children are the rest: 20 *
    // (2 + 1) = 60.
    float hillWidth = hillSprite->size.x * float(hills->transform().children().size() + 1);
    Vec3 at = hills->transform().position();
    float hillCentre = at.x - hillSprite->size.x / 2 + hillWidth / 2;
    // Hills 60 wide at factor 0.5 give 36 / 0.5 = 72. Hills narrower than 24 give 0, and a factor
    // of 1 takes the width itself instead of dividing by zero.
    float course = hillFactor < 1 ? std::max(0.0f, hillWidth - 24.0f) / (1 - hillFactor) : hillWidth;
    float start = hillCentre - course * (1 - hillFactor) / 2;
    // The far layer, and a band of clouds above it that drifts past slower still.
    auto band = [&](const char* name, const std::string& sprite, float factor, float height, float rise, int order) {
        GameObject& obj = world.create(name);
        auto& sr = obj.addComponent<SpriteRenderer>();
        // With a course of 72, factor 0.8 gives 14.4 + 26 = 40.4. Size, layer and order must be
        // set before drawInPieces, which copies them to the pieces.
        sr.size = {course * (1 - factor) + 26.0f, height};
        sr.sortingLayer = hillSprite->sortingLayer;
        sr.sortingOrder = order;
        obj.addComponent<ParallaxLayer>().factor = factor;
        obj.transform().setPosition({start + course * (1 - factor) / 2, at.y + rise, at.z + 0.5f});
        drawInPieces(world, obj, sprite);
    };
    band("World Far", s.name + "/Far", kFarFactor, hillSprite->size.y, hillSprite->size.y * 0.3f,
         hillSprite->sortingOrder - 5);
    if (s.sky == SkyDetail::Clouds || s.sky == SkyDetail::Smog)
        band("World Clouds", s.name + "/Clouds", kCloudFactor, hillSprite->size.y * 0.7f, hillSprite->size.y * 0.6f,
             hillSprite->sortingOrder - 7);
}

void dressCameraAndMusic(World& world, const WorldSetting& s) {
    for (auto& obj : world.objects()) {
        if (auto* cam = obj->getComponent<Camera>()) cam->backgroundColor = s.skyBottom;
        // The prefix test leaves sources with other clips as they are.
        if (auto* music = obj->getComponent<AudioSource>(); music && music->clip.rfind("music_level", 0) == 0)
            music->clip = s.music;
    }
}

// Pickups and the exit that stand still in the scene data get their loop (spin, glint,
// flutter, swirl): controllers of the same name in assets/anim.
void animateProps(World& world) {
    static const char* kLooping[] = {"Coin", "Diamond", "Ticket", "Exit"};
    for (auto& obj : world.objects()) {
        auto* sr = obj->getComponent<SpriteRenderer>();
        if (!sr || obj->getComponent<Animator>()) continue;
        for (const char* name : kLooping)
            if (sr->sprite == name) obj->addComponent<Animator>().controller = name;
    }
}

} // namespace

const WorldSetting* WorldLook::settingFor(const std::string& scene) {
    if (scene.rfind("NewYear", 0) == 0) return findWorldSetting("Winter");
    for (const ChapterPlaces& c : kChapters) {
        if (scene.rfind(c.prefix, 0) != 0) continue;
        int level = std::atoi(scene.c_str() + c.prefix.size());
        // atoi gives 0 when no digits follow the prefix, so such a name has no setting.
        if (level < 1) return nullptr;
        // Level 8 gives 7 / 5 = 1, the second place; numbers past 15 stay in the third.
        return findWorldSetting(c.places[std::min(2, (level - 1) / kLevelsPerPlace)]);
    }
    return nullptr;
}

void WorldLook::sceneLoaded(Engine& engine) {
    const WorldSetting* s = settingFor(engine.scenes().activeSceneName());
    if (!s) return;
    dressBackground(engine.world(), *s);
    dressCameraAndMusic(engine.world(), *s);
    GroundDresser(engine.world(), *s).dress();
    animateProps(engine.world());
}

} // namespace triada
