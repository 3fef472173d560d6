#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A figure of the Morgart encounter, beside its ground enemy. The puppet flag and the count of
// released puppets killed are shared by every figure of the level through the store: a change
// is stored at once and every figure reads both keys back each frame.
class Morgart : public Behaviour {
public:
    int Morgartt = 0;       // 1: stands until it is wounded
    int PuppetMorgarts = 0; // 1: the puppets are held
    int ThisMorgart = 0;    // 1: never fights; walks off once the puppets are released
    int NumberEnemy = 0;    // released puppets killed

    void start() override;
    void update() override;

    void setPuppets(int v);
    void addKill();
    // The figure neither chases nor strikes (the Art chapter also holds at a count of 3).
    bool holding(bool artChapter) const;
    bool allClear() const { return Morgartt == 0 && PuppetMorgarts == 0 && ThisMorgart == 0; }

    static void describe(TypeRegistry& r);
};

} // namespace triada
