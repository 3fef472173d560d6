#pragma once

#include "economy/maps/PlainNumber.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

#include <span>
#include <string>

namespace triada {

// The slots of the boost shops as data: which fields of the shop make up each slot, the keys its
// flag and seconds are stored under (without a name: they live only in memory), the operation that buys it
// and its price. The flag is the boost flag: 0 not in force, 1 a timed boost counting down, 2 a
// permanent purchase owned.
template <class S> struct TimedSlot {
    const char* buyOp;
    int price;
    SaveKey<int> flagKey;
    SaveKey<float> secondsKey;
    int S::*flag;
    float S::*seconds;
    bool S::*running; // bought since the scene started; not stored
    Ref<Text> S::*text;
    Ref<GameObject> S::*display; // shown while the boost runs
    Ref<GameObject> S::*button;  // shown while it is idle; null: the shop has none
};

template <class S> struct PermanentSlot {
    const char* buyOp;
    int price; // 0: free, and nothing is checked
    SaveKey<int> flagKey;
    int S::*flag;
    bool S::*owned; // bought since the scene started; not stored
    Ref<GameObject> S::*display; // shown once owned
    Ref<GameObject> S::*button;  // shown while not owned
};

namespace boost_slots {

inline void setActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

template <class S, class Slot> void loadFlags(S& shop, PreferencesStore& prefs, std::span<const Slot> slots) {
    for (const Slot& s : slots)
        if (s.flagKey.name) shop.*s.flag = SavedProgress(prefs).get(s.flagKey, shop.*s.flag);
}

template <class S, class Slot>
void storeFlags(S& shop, PreferencesStore& prefs, std::span<const Slot> slots) {
    for (const Slot& s : slots)
        if (s.flagKey.name) SavedProgress(prefs).set(s.flagKey, shop.*s.flag);
}

template <class S> void showSeconds(S& shop, const TimedSlot<S>& s) {
    if (const Ref<Text>& t = shop.*s.text) t->text = plainNumber(shop.*s.seconds);
}

// A running timed boost (1) shows its countdown and hides its buy button; an idle one (0) the
// reverse. Other values change nothing.
template <class S> void showTimed(S& shop, std::span<const TimedSlot<S>> slots) {
    for (const TimedSlot<S>& s : slots) {
        int flag = shop.*s.flag;
        if (flag != 0 && flag != 1) continue;
        setActive(shop.*s.display, flag == 1);
        if (s.button) setActive(shop.*s.button, flag == 0);
    }
}

// An owned permanent boost (2) shows its display and hides its buy button; not owned (0) the
// reverse. Other values change nothing.
template <class S> void showPermanent(S& shop, std::span<const PermanentSlot<S>> slots) {
    for (const PermanentSlot<S>& s : slots) {
        int flag = shop.*s.flag;
        if (flag != 0 && flag != 2) continue;
        setActive(shop.*s.display, flag == 2);
        setActive(shop.*s.button, flag == 0);
    }
}

// A timed boost is sold only while idle (not in force, its seconds at the full count) and only
// for its whole price, paid from `purse`; anything else leaves everything as it was. The flag
// is checked too: until the first frame has counted, a boost just bought still shows the full
// count, and a second press would take the price again for nothing.
template <class S> void buyTimed(S& shop, const TimedSlot<S>& s, float idleSeconds, int& purse) {
    const float left = shop.*s.seconds;
    if (left != idleSeconds || !(left > 0) || shop.*s.running || shop.*s.flag == 1) return;
    if (purse < s.price) return;
    shop.*s.running = true;
    shop.*s.flag = 1;
    purse -= s.price;
}

// Permanent purchases are for good; a priced one needs the whole price in `purse`.
template <class S> void buyPermanent(S& shop, const PermanentSlot<S>& s, int& purse) {
    if (s.price > 0 && purse < s.price) return;
    shop.*s.owned = true;
    shop.*s.flag = 2;
    purse -= s.price;
}

// One frame of the timed slots: the seconds come from the store (the key a slot's countdown is
// kept under), a bought or running boost counts down by the scaled frame time, an ended one
// goes back to idle, and flags and seconds are stored again.
template <class S>
void countDown(S& shop, std::span<const TimedSlot<S>> slots, float idleSeconds, float dt, PreferencesStore& prefs) {
    for (const TimedSlot<S>& s : slots)
        if (s.secondsKey.name) shop.*s.seconds = SavedProgress(prefs).get(s.secondsKey, shop.*s.seconds);
    for (const TimedSlot<S>& s : slots) {
        float& left = shop.*s.seconds;
        const Ref<Text>& text = shop.*s.text;
        if ((shop.*s.running || shop.*s.flag == 1) && left > 0) {
            left -= dt;
            if (text) text->text = std::to_string(roundHalfToEven(left));
        }
        if (left <= 0) {
            shop.*s.running = false;
            shop.*s.flag = 0;
            left = idleSeconds;
            if (text) text->text = plainNumber(idleSeconds);
        }
    }
    for (const TimedSlot<S>& s : slots) {
        if (s.flagKey.name) SavedProgress(prefs).set(s.flagKey, shop.*s.flag);
        if (s.secondsKey.name) SavedProgress(prefs).set(s.secondsKey, shop.*s.seconds);
    }
}

// The buy operations of a slot table, one per slot, as `S::buy(index)`.
template <class S, class Slot, size_t N>
void describeBuys(TypeRegistry::Builder<S>& b, const std::array<Slot, N>& slots) {
    for (size_t i = 0; i < N; ++i)
        b.action(slots[i].buyOp, [i](S& shop) { shop.buy(i); });
}

} // namespace boost_slots
} // namespace triada
