/*
 * Runs one hero of a room on every client. The copy this client owns steers and respawns, while
 * the others take over health, death and death count in the order netValues packs them.
 * startIdentity comes first, because owned() answers false until the view is found. Death goes
 * from die to awaitRespawn, which queues one Respavn per call, and those queued calls then carry
 * the body back to the spawn point.
 */
#include "arena/NetHero.h"

#include "heroes/camera/ArenaCamera.h"
#include "heroes/common/HeroScene.h"
#include "heroes/controls/HeroJump.h"
#include "heroes/controls/JoystickController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/net/PhotonView.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/wallets/Wallet.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {
constexpr Color kRemoteNickname{0.13f, 0.77f, 0.37f, 1};
}

std::string NetHero::ownerNickname() const {
    return photonView ? photonView->ownerNickname() : std::string();
}

bool NetHero::owned() const {
    return photonView && photonView->IsMine();
}

void NetHero::startIdentity(const char* spawnPointName) {
    spawnPoint = &hero_scene::required(*this, find(spawnPointName), spawnPointName).transform();
    // The view has to be in place before the camera, nickname and wallet steps below, which all
    // depend on it.
    photonView = gameObject().getComponent<PhotonView>();
    if (!photonView)
        throw MissingReferenceError(gameObject().name() + ": a networked hero needs a PhotonView on its object");
    if (!rb) rb = gameObject().getComponent<Rigidbody2D>();
    anim = gameObject().getComponent<Animator>();
    spriteRend = gameObject().getComponent<SpriteRenderer>();
    flash_.setup(gameObject());
    joystick = hero_scene::required(*this, find("JoystickBG"), "JoystickBG").getComponent<JoystickController>();
    if (owned())
        if (Camera* cam = Camera::main(engine().world()))
            if (auto* follow = cam->gameObject().getComponent<ArenaCamera>()) follow->player = &transform();
    if (NicknameText) {
        NicknameText->text = ownerNickname();
        if (!owned()) NicknameText->color = kRemoteNickname;
    }
    // This client's store holds this player's coins and diamonds: another player's copy would
    // write them back every frame as they were when it came, undoing what this player spends.
    if (!owned())
        for (Wallet* w : gameObject().getComponents<Wallet>()) w->setEnabled(false);
}

// Replaces only the horizontal speed, so a fall or jump keeps its vertical one. Zero input leaves
// the hero facing as it was.
void NetHero::run() {
    moveInput = joystick->Horizontal();
    if (rb) rb->setVelocity(Vec2(moveInput * speed, rb->velocity().y));
    if ((facingRight && moveInput < 0) || (!facingRight && moveInput > 0)) Flip();
}

void NetHero::checkGround() {
    isGrounded = hero_scene::grounded(*this, *feetpos, checkRadius, whatIsGround);
}

// Mirrors by the sign of the x scale. With size 0.5, a hero facing right goes to x scale -0.5 and
// its nickname to -1, so the two signs cancel for the text. Only a y scale of zero is replaced by
// size.
void NetHero::flipTo(float size) {
    facingRight = !facingRight;
    float sign = facingRight ? 1.0f : -1.0f;
    Vec3 s = transform().localScale();
    transform().setLocalScale(Vec3(sign * size, std::abs(s.y) > 0 ? s.y : size, s.z));
    // The nickname is a child of the hero: turning it back keeps it readable.
    if (NicknameText) NicknameText->transform().setLocalScale(Vec3(sign, 1, 0));
}

void NetHero::awaitRespawn() {
    if (death) invoke(&NetHero::Respavn, kRespawnDelay);
}

void NetHero::applyNetHit(int damage, int fromActor) {
    if (!hitGate_.allows(damage, fromActor, engine().time().unscaledTime())) {
        Log::warning("arena: a hit of " + std::to_string(damage) + " from actor " + std::to_string(fromActor) +
                     " on '" + gameObject().name() + "' is stronger or sooner than a hero strikes; refused");
        return;
    }
    TakeDamage(damage);
}

void NetHero::die() {
    death = true;
    DeathCount += 1;
    setTrigger("Death");
}

// Clears the horizontal speed too; the next run() sets it again from the joystick.
void NetHero::rise(float speed) {
    rb->setVelocity(Vec2(0, speed));
}

void NetHero::groundJump() {
    jumpIfGrounded(*this);
}

void NetHero::Respavn() {
    if (!owned()) return;
    death = false;
    HeroStat health = healthStat();
    health.value += health.spent;
    // Without this zero the next queued call would add the same amount again.
    health.spent = 0;
    // Each queued call draws the hero one frame's step nearer its spawn point.
    Vec3 at = transform().position();
    Vec3 to = spawnPoint->position();
    Vec3 d = to - at;
    // A frame of 0.02 s gives a step of 0.6 units: from 3 units away the hero covers a fifth of
    // the way, and within 0.6 it lands exactly on the point instead of overshooting.
    float step = time().deltaTime() * kRespawnSpeed;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    transform().setPosition(dist <= step || dist == 0 ? to : at + d * (step / dist));
    SavedProgress(prefs()).set(save_keys::kArenaDeaths, DeathCount);
}

bool NetHero::fallInto(Collider2D& zone) {
    // The death check keeps another zone contact while dead from counting a second death.
    if (death || !zone.gameObject().compareTag("DeathZone")) return false;
    HeroStat health = healthStat();
    health.spent = health.capacity1 - std::max(health.value, 0);
    health.value = 0;
    die();
    return true;
}

void NetHero::flash() {
    if (flash_.ready()) flash_.flash();
    invoke(&NetHero::ResetMaterial, kFlash);
}

void NetHero::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

std::vector<int> NetHero::netValues() const {
    auto& self = const_cast<NetHero&>(*this);
    return {self.healthStat().value, death ? 1 : 0, DeathCount};
}

void NetHero::applyNetValues(const std::vector<int>& v) {
    // A shorter list is dropped whole, before any field changes. Otherwise {40, 1, 2} reads as 40
    // health, dead, two deaths.
    if (v.size() < 3) return;
    bool wasDead = death;
    healthStat().value = v[0];
    death = v[1] != 0;
    DeathCount = v[2];
    // Only the change from alive to dead flashes; the same values arriving again do not.
    if (death && !wasDead) flash();
}

void NetHero::setBool(const char* name, bool v) {
    if (anim) anim->setBool(name, v);
}

void NetHero::setTrigger(const char* name) {
    if (anim) anim->setTrigger(name);
    if (photonView) photonView->noteTrigger(name);
}

void NetHero::play(const Ref<AudioSource>& source) {
    if (source) source->play();
}

} // namespace triada
