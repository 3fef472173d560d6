#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class ChapterLevelController;
struct ChapterLevel;

// What tells the three chapters' exits apart.
struct ExitKind {
    const char* typeName;
    bool heroOnly; // only a collider on the object tagged "Player" completes the level
    const ChapterLevel* chapter;
};

// The exit zone at the end of a game level: a contact completes the level through the
// chapter's registered controller. Every contact counts (each arms one more return timer).
class ExitTrigger : public Behaviour {
public:
    void onTriggerEnter(Collider2D& other) override;

    explicit ExitTrigger(const ExitKind& kind) : kind_(kind) {}

    // Registers the exits `NextLevel` (Art: any collider), `NextLvL1` (Kira: only the hero)
    // and `NextLvL3` (Fill: any collider).
    static void describe(TypeRegistry& r);

private:
    ExitKind kind_;
    bool reportedMissing_ = false;
};

} // namespace triada
