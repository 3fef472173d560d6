#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace triada {

class Image;
class Text;

// The energy counter of the maps: a unit comes back every 120 s of game time while a refill is
// requested (or was running when the scene started). Count, countdown and running flag live in
// the store, so a countdown resumes where it stopped.
class EnergySystem : public Behaviour {
public:
    static constexpr float kRefillSeconds = 120.0f;
    static constexpr int kFull = 5;

    int Ener = 0;
    int numberEner = kFull; // cap and number of icons in use
    std::vector<Ref<Image>> ener;
    std::string fullEner, emptyEner; // icon sprites
    float timeSt = kRefillSeconds;
    Ref<Text> timerTx;
    Ref<GameObject> timerTx1; // shown only while the countdown runs
    bool timerRuu = false;
    int timerRu = 0;

    void start() override;
    void update() override;

    // One more unit, unchecked; the cap applies on the next frame.
    void F();
    // Left for scene bindings that want a harmless target.
    void ButtonTimer() {}

    static void describe(TypeRegistry& r);

private:
    void countDown();
    void showIcons();
};

} // namespace triada
