#pragma once

#include "platform/core/Behaviour.h"

namespace triada {

class ChapterLevelController;

// The exit zone at the end of a game level: a contact completes the level through the
// chapter's registered controller. Every contact counts (each arms one more return timer).
class ExitTrigger : public Behaviour {
public:
    void onTriggerEnter(Collider2D& other) override;

protected:
    // `heroOnly`: only a collider on the object tagged "Player" completes the level.
    explicit ExitTrigger(bool heroOnly) : heroOnly_(heroOnly) {}
    virtual ChapterLevelController* controller() const = 0;
    virtual const char* controllerName() const = 0;

private:
    bool heroOnly_;
    bool reportedMissing_ = false;
};

} // namespace triada
