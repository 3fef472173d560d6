#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <span>
#include <sstream>
#include <string>

namespace triada {

// The slots of the boost shops as data: which fields of the shop make up each slot and the key
// its flag is stored under (null: the flag lives only in memory). The flag is the boost flag:
// 0 not in force, 1 a timed boost counting down, 2 a permanent purchase owned.
template <class S> struct TimedSlot {
    const char* flagKey;
    int S::*flag;
    float S::*seconds;
    Ref<Text> S::*text;
    Ref<GameObject> S::*display; // shown while the boost runs
    Ref<GameObject> S::*button;  // shown while it is idle; null: the shop has none
};

template <class S> struct PermanentSlot {
    const char* flagKey;
    int S::*flag;
    Ref<GameObject> S::*display; // shown once owned
    Ref<GameObject> S::*button;  // shown while not owned
};

// Seconds as the shops print them: a whole number plainly ("300"), otherwise its decimals.
inline std::string plainNumber(float v) {
    if (std::isfinite(v) && v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

namespace boost_slots {

inline void setActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

template <class S, class Slot> void loadFlags(S& shop, PreferencesStore& prefs, std::span<const Slot> slots) {
    for (const Slot& s : slots)
        if (s.flagKey) shop.*s.flag = prefs.getInt(s.flagKey, shop.*s.flag);
}

template <class S, class Slot>
void storeFlags(S& shop, PreferencesStore& prefs, std::span<const Slot> slots) {
    for (const Slot& s : slots)
        if (s.flagKey) prefs.setInt(s.flagKey, shop.*s.flag);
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

} // namespace boost_slots
} // namespace triada
