#pragma once

#include "arena/HitGate.h"
#include "heroes/common/HitFlash.h"
#include "heroes/controls/PressWatch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/net/RoomCallbacks.h"
#include "shared/Hero.h"

#include <string>
#include <vector>

namespace triada {

class Animator;
class AudioSource;
class JoystickController;
class PhotonView;
class Rigidbody2D;
class SpriteRenderer;
class Text;

// What the two networked arena heroes share: the network identity and the owner's nickname
// above the hero, the camera, running under the joystick on the owned copy, facing by scale,
// death, the respawn 5 s later drawn to the spawn point, and the fields streamed to the other
// copies (health, death, death count). Every client runs the behaviour on every hero; only the
// owned copy reads the controls.
class NetHero : public Hero, public NetworkedFields {
public:
    static constexpr float kRespawnDelay = 5.0f;
    static constexpr float kRespawnSpeed = 30.0f; // world units a second towards the spawn point
    static constexpr float kFlash = HitFlash::kSeconds;

    float speed = 0;
    float jumpForce = 0;
    bool isGrounded = false;
    Ref<Transform> feetpos;
    float checkRadius = 0;
    int whatIsGround = 0; // layer mask
    Ref<Rigidbody2D> rb;
    Ref<AudioSource> Jump;
    Ref<Transform> firePoint;
    bool newlevel = false;
    bool death = false;
    int DeathCount = 0;
    Ref<PhotonView> photonView;
    Ref<Text> NicknameText;

    // The owner's nickname as the room service knows it.
    std::string ownerNickname() const;
    bool owned() const;
    bool facesRight() const override { return facingRight; }
    float horizontalInput() const { return moveInput; }

    // The hero as the rest of the game sees it; each twin gives its chapter, level and health.
    bool networked() const final { return true; }
    bool& deathFlag() override { return death; }
    bool celebrating() const override { return newlevel; }
    bool grounded() const override { return isGrounded; }
    // Only the owned copy's bars are this player's HUD.
    bool playedHere() const override { return owned(); }
    float jumpSpeed() const override { return jumpForce; }
    void rise(float speed) override;
    void groundJump() override;

    std::vector<int> netValues() const override;
    void applyNetValues(const std::vector<int>& values) override;
    // A hit no hero could deal is refused here, on the victim's own client, with a warning.
    void applyNetHit(int damage, int fromActor) override;

protected:
    // Start: identity, spawn point, body, animator, joystick, camera and nickname.
    void startIdentity(const char* spawnPointName);
    // Physics step of the owned, living copy: the joystick's run and the turn.
    void run();
    void checkGround();
    // Every copy, every frame while dead: asks for the respawn.
    void awaitRespawn();
    void die();
    // A fall into a "DeathZone" empties the health at once; returns whether it did.
    bool fallInto(Collider2D& zone);
    void flash();
    void setBool(const char* name, bool v);
    void setTrigger(const char* name);
    static void play(const Ref<AudioSource>& source);

    // Turns by scale so the nickname above can be turned back; `size` is the hero's scale.
    void flipTo(float size);
    virtual void Flip() = 0;
    void Respavn();
    void ResetMaterial();

    template <class T> static void describeNetHero(TypeRegistry::Builder<T>& b) {
        b.field("speed", &T::speed)
            .field("jumpForce", &T::jumpForce)
            .field("isGrounded", &T::isGrounded)
            .field("feetpos", &T::feetpos)
            .field("checkRadius", &T::checkRadius)
            .field("whatIsGround", &T::whatIsGround)
            .field("rb", &T::rb)
            .field("Jump", &T::Jump)
            .field("firePoint", &T::firePoint)
            .field("newlevel", &T::newlevel)
            .field("death", &T::death)
            .field("DeathCount", &T::DeathCount)
            .field("photonView", &T::photonView)
            .field("NicknameText", &T::NicknameText);
    }

    float moveInput = 0;
    bool facingRight = true;
    Ref<Transform> spawnPoint;
    Ref<JoystickController> joystick;
    Ref<Animator> anim;
    Ref<SpriteRenderer> spriteRend;
    HitFlash flash_;
    HitGate hitGate_;
};

} // namespace triada
