/*
 * Turns hits, kills, pickups and the hero's own state changes into short-lived sprites and sounds.
 * The static calls look up the engine's module and add sprites to effects_; lateUpdate then moves,
 * shrinks or grows, fades and finally destroys them. The same update watches the hero for wounds,
 * jumps, landings and death, which feed the edge flash, the dust and the veil over the death
 * panels. The stored object pointers belong to the current scene, so sceneUnloading has to drop
 * them.
 */
#include "world/HitFeedback.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace triada {

namespace {
constexpr float kNumberRise = 0.6f, kNumberLife = 0.6f; // units over seconds
constexpr float kFlashSeconds = 0.35f;
constexpr int kEffectsOrder = 20; // above the actors, below the foreground mist
// A soft limit: it is tested before a call adds its sprites, so a hit accepted at 400 can still
// add five digits and eight sparks.
constexpr size_t kMostEffects = 400;
// The hero's death clip plays before the panels that follow it show; they are there (and take
// presses) all along.
constexpr float kDeathVeil = 0.6f;

Color colourOf(HitFeedback::Kind k) {
    switch (k) {
    case HitFeedback::Kind::Boosted:
        return {1.0f, 0.62f, 0.18f, 1};
    case HitFeedback::Kind::Heal:
        return {0.35f, 0.95f, 0.4f, 1};
    case HitFeedback::Kind::Damage:
        break;
    }
    return {1, 1, 1, 1};
}
} // namespace

void HitFeedback::report(Engine& engine, Vec3 at, int amount, Kind kind) {
    auto* self = engine.module<HitFeedback>();
    // Zero and negative amounts show nothing, not even the sparks or the sound.
    if (!self || amount <= 0 || self->effects_.size() > kMostEffects) return;
    self->number(engine, at + Vec3{0, 0.5f, 0}, amount, colourOf(kind));
    self->burst(engine, at, "Spark", 8, 3.2f, 0.28f, 0.2f);
    self->sound(engine, "hit");
}

void HitFeedback::kill(Engine& engine, Vec3 at) {
    auto* self = engine.module<HitFeedback>();
    if (!self || self->effects_.size() > kMostEffects) return;
    self->dust(engine, at - Vec3{0, 0.3f, 0}, 1.0f);
    GameObject* camObj = engine.world().findWithTag("MainCamera");
    auto* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
    // Without a camera there is no level bar position to aim at, so only the dust appears.
    if (!cam) return;
    // The level bar sits at the top centre of the screen.
    Vec3 target = camObj->transform().position() + Vec3{0, cam->orthographicSize - 0.35f, 0};
    const float life = 0.6f, size = 0.45f;
    GameObject& s = self->sprite(engine, "Experience Spark", "Spark", at, {size, size}, kEffectsOrder + 2);
    // Distance divided by life brings the spark to the target just as it expires: 3 units away
    // gives 5 units per second. The target is fixed here and does not follow a moving camera. A
    // grow of -0.8 leaves the spark at 52% of its size after 0.6 s.
    self->effects_.push_back({&s, (Vec3{target.x, target.y, 0} - Vec3{at.x, at.y, 0}) / life, 0, life, -0.8f, {size, size}});
}

void HitFeedback::sparkle(Engine& engine, Vec3 at) {
    auto* self = engine.module<HitFeedback>();
    if (self && self->effects_.size() < kMostEffects) self->burst(engine, at, "Spark", 6, 1.8f, 0.22f, 0.3f);
}

void HitFeedback::celebrate(Engine& engine, Vec3 at) {
    auto* self = engine.module<HitFeedback>();
    if (!self) return;
    self->burst(engine, at + Vec3{0, 0.6f, 0}, "Spark", 14, 2.6f, 0.4f, 0.9f);
    self->sound(engine, "levelup");
}

GameObject& HitFeedback::sprite(Engine& engine, const char* name, const std::string& art, Vec3 at, Vec2 size,
                                int order) {
    GameObject& obj = engine.world().create(name);
    auto& sr = obj.addComponent<SpriteRenderer>();
    sr.sprite = art;
    sr.size = size;
    sr.sortingOrder = order;
    obj.transform().setPosition(at);
    return obj;
}

void HitFeedback::number(Engine& engine, Vec3 at, int amount, Color colour) {
    std::string digits = std::to_string(std::min(amount, 99999));
    const float w = 0.26f, h = 0.36f;
    // Centres the row on at.x: three digits sit at -0.26, 0 and +0.26 from it.
    float left = at.x - w * float(digits.size() - 1) / 2;
    for (size_t i = 0; i < digits.size(); ++i) {
        GameObject& d = sprite(engine, "Damage Number", std::string("Digit/") + digits[i],
                               {left + w * float(i), at.y, 0}, {w * 1.05f, h}, kEffectsOrder + 1);
        d.getComponent<SpriteRenderer>()->color = colour;
        effects_.push_back({&d, {0, kNumberRise / kNumberLife, 0}, 0, kNumberLife, 0, {w * 1.05f, h}});
    }
}

void HitFeedback::burst(Engine& engine, Vec3 at, const char* art, int count, float speed, float size, float life) {
    for (int i = 0; i < count; ++i) {
        // Directions are spread evenly around the circle, then turned by up to 0.6 radians so that
        // bursts don't look alike. Speeds fall between 60% and 100% of the given one.
        float a = float(i) / float(count) * 6.2831853f + 0.6f * jitter();
        float v = speed * (0.6f + 0.4f * jitter());
        GameObject& s = sprite(engine, "Hit Spark", art, at, {size, size}, kEffectsOrder);
        effects_.push_back({&s, {std::cos(a) * v, std::sin(a) * v, 0}, 0, life, -1.5f, {size, size}});
    }
}

// The look's own sequence: the game's random source, which the rules draw from, is left alone.
float HitFeedback::jitter() {
    dice_ = dice_ * 1664525u + 1013904223u;
    // The multiplication above wraps at 32 bits by design. The upper 24 bits fit a float exactly,
    // so the result is at least 0 and stays below 1.
    return float(dice_ >> 8) / float(1u << 24);
}

void HitFeedback::dust(Engine& engine, Vec3 feet, float strength) {
    // Strength runs from 0 to 1 and raises size, speed and life together: a full-strength puff
    // starts 0.6 units wide and lasts 0.5 s.
    float size = 0.35f + 0.25f * strength;
    for (int side : {-1, 1}) {
        GameObject& d = sprite(engine, "Dust", "Dust", feet + Vec3{0.2f * float(side), size * 0.3f, 0}, {size, size}, 6);
        effects_.push_back({&d, {1.2f * float(side) * (0.6f + strength), 0.3f, 0}, 0, 0.35f + 0.15f * strength, 1.6f,
                            {size, size}});
    }
}

void HitFeedback::sound(Engine& engine, const char* clip) {
    GameObject& obj = engine.world().create("Hit Sound");
    auto& a = obj.addComponent<AudioSource>();
    a.clip = clip;
    a.volume = 0.6f;
    a.play();
    // The sound's object is not in effects_, so its removal is scheduled here.
    engine.destroy(obj, 0.5f);
}

void HitFeedback::watchHero(Engine& engine) {
    GameObject* hero = engine.world().findWithTag("Player");
    if (!hero) return;
    auto* sr = hero->getComponent<SpriteRenderer>();
    auto* anim = hero->getComponent<Animator>();
    bool flashing = sr && sr->sharedMaterial().name == "Blink";
    // Only the change into the Blink material counts; otherwise one wound would restart the flash
    // and the sound on every frame it lasts.
    if (flashing && !heroFlashing_) {
        auto* render = engine.module<RenderModule>();
        // The setting silences only the flash; the hurt sound plays either way.
        if (!render || render->hitFlash()) flash_ = 1;
        sound(engine, "hurt");
    }
    heroFlashing_ = flashing;
    if (!anim) return;
    // Keeps the highest downward speed, because the body may already have stopped by the time the
    // Land state is seen.
    if (auto* body = hero->getComponent<Rigidbody2D>()) heroFall_ = std::max(heroFall_, -body->velocity().y);
    const std::string& state = anim->currentState();
    if (state != heroState_) {
        Vec3 feet = hero->transform().position() - Vec3{0, sr ? sr->size.y * 0.45f : 0.7f, 0};
        if (state == "Jump" || state == "Jump2") dust(engine, feet, 0.3f);
        // A fall at 10 units per second gives strength 0.5; from 20 upwards it stays at 1. This
        // must come before heroFall_ is reset below.
        if (state == "Land") dust(engine, feet, std::clamp(heroFall_ / 20.0f, 0.0f, 1.0f));
        if (state == "Jump" || state == "Jump2") heroFall_ = 0;
        if (state == "Land") heroFall_ = 0;
        if (state == "Death") veil_ = kDeathVeil;
        heroState_ = state;
    }
}

void HitFeedback::showEdgeFlash(Engine& engine, float dt) {
    // The sprite is made on the first flash and then reused, switched off while the strength is 0.
    if (flash_ <= 0 && !edge_) return;
    GameObject* camObj = engine.world().findWithTag("MainCamera");
    auto* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
    if (!cam) return;
    if (!edge_) edge_ = &sprite(engine, "Edge Flash", "EdgeFlash", {}, {1, 1}, 90);
    // The orthographic size is half the view's height, hence the doubling. The 16:9 ratio serves
    // when no screen size is available.
    float h = cam->orthographicSize * 2, aspect = 16.0f / 9.0f;
    if (auto* render = engine.module<RenderModule>()) {
        Vec2 screen = render->screenSize();
        if (screen.y > 0) aspect = screen.x / screen.y;
    }
    auto* sr = edge_->getComponent<SpriteRenderer>();
    sr->size = {h * aspect, h};
    sr->color.a = flash_;
    Vec3 at = camObj->transform().position();
    edge_->transform().setPosition({at.x, at.y, 0});
    edge_->setActive(flash_ > 0);
    // Lowered after drawing, so a new flash is shown once at full strength. With dt at 0 it holds
    // its value.
    flash_ = std::max(0.0f, flash_ - dt / kFlashSeconds);
}

void HitFeedback::lateUpdate(Engine& engine) {
    float dt = engine.time().deltaTime();
    if (!veilSet_) {
        if (auto* ui = engine.module<UiModule>())
            ui->setVeiled([this](const GameObject& o) { return veil_ > 0 && (o.name() == "Panel" || o.name() == "PanelDeath"); });
        veilSet_ = true;
    }
    // Unscaled time lets the veil run out even while game time stands still. Counting down before
    // watchHero gives a death noticed this frame its full 0.6 s.
    veil_ = std::max(0.0f, veil_ - engine.time().unscaledDeltaTime());
    watchHero(engine);
    showEdgeFlash(engine, dt);
    // Effects freeze while game time is stopped, but the hero and the edge flash have been handled
    // already.
    if (dt <= 0) return;
    for (Effect& e : effects_) {
        e.age += dt;
        Transform& t = e.obj->transform();
        t.setPosition(t.position() + e.velocity * dt);
        auto* sr = e.obj->getComponent<SpriteRenderer>();
        float k = std::clamp(e.age / e.life, 0.0f, 1.0f);
        // Opaque for the first half of its life, then fading evenly: at three quarters alpha is
        // 0.5.
        sr->color.a = k < 0.5f ? 1.0f : 1.0f - (k - 0.5f) * 2.0f;
        // The floor of 0.1 stops a long-lived shrinking spark from reaching a zero or negative
        // size: at grow -1.5 it takes hold from 0.6 s.
        sr->size = e.size * std::max(0.1f, 1.0f + e.grow * e.age);
        if (e.age >= e.life) engine.destroy(*e.obj);
    }
    // Uses the same test as the destroy call above, so no entry keeps a pointer to a destroyed
    // object into the next frame.
    std::erase_if(effects_, [](const Effect& e) { return e.age >= e.life; });
}

void HitFeedback::sceneUnloading(Engine&) {
    effects_.clear();
    edge_ = nullptr;
    flash_ = 0;
    heroFlashing_ = false;
    // An empty state makes the next hero's first animator state count as a change.
    heroState_.clear();
    veil_ = 0;
}

} // namespace triada
