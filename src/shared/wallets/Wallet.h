#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "savedata/SaveKeys.h"

namespace triada {

class Text;

// What tells the three wallets apart.
struct WalletKind {
    SaveKey<int> key;        // store key of the counter
    const char* pickupTag;   // tag of the pickups it counts
    const char* displayName; // UI text object that shows the counter; null: none
};

// A currency counter on the hero's object: loads its key on start, shows and stores the counter
// every frame, and counts one for every pickup collider of its tag that enters the hero.
class Wallet : public Behaviour {
public:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;

    const WalletKind& kind() const { return kind_; }
    virtual int& counter() = 0;
    // Back to the count a fresh install starts with (the scene's value), after the store was wiped.
    void startOver();

protected:
    explicit Wallet(const WalletKind& kind) : kind_(kind) {}

private:
    const WalletKind& kind_;
    Ref<Text> display_;
    int fresh_ = 0;
    bool started_ = false;
};

} // namespace triada
