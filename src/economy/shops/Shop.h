#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Money;
class Text;

// The coin shop's three timed boosts (damage, health, shield). A game level's hero loads the
// stored flags into this shop before it reads them. Here the shop keeps its flags: loads them
// on start, shows which boosts run and stores the flags every frame. Buying and the countdown
// arrive with the shops work.
class Shop : public Behaviour {
public:
    static constexpr float kIdleSeconds = 300;

    float timeStart = kIdleSeconds;
    float timeStart1 = kIdleSeconds;
    float timeStart2 = kIdleSeconds;
    Ref<Text> timerText;
    Ref<Text> timerText1;
    Ref<Text> timerText2;
    Ref<GameObject> timerText11;
    Ref<GameObject> timerText21;
    Ref<GameObject> timerText31;
    bool timerRunning = false;
    bool timerRunning1 = false;
    bool timerRunning2 = false;
    int timerRunnin = 0;
    int timerRunnin1 = 0;
    int timerRunnin2 = 0;
    Ref<::triada::Money> Money;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada
