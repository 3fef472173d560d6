#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Animator;
class AudioSource;
class Text;

// The egg hatching: the egg breaks, the small creature comes out 2 s later, the big one at
// 18 s, the box at 120 s; a countdown on screen ends with the congratulation.
class EggHatching : public Behaviour {
public:
    static constexpr const char* kCongratulation = "Поздравляем!";

    Ref<GameObject> LitlePriority;
    Ref<GameObject> BigPriority;
    Ref<Animator> Egg;
    Ref<GameObject> egg;
    Ref<AudioSource> egz;
    Ref<AudioSource> Zvuk;
    float Timee = 0;
    Ref<triada::Text> Timer;
    Ref<GameObject> Tim;
    Ref<GameObject> box;

    void update() override;

    void StartPriority();
    void Eggs();
    void Litle();
    void BIG();
    void BOX();

    bool started() const { return StartPr; }

    static void describe(TypeRegistry& r);

private:
    bool StartPr = false;
};

} // namespace triada
