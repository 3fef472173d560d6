#pragma once

#include "platform/core/Math.h"

namespace triada {

class HitFlash;

// The Fill chapter's enemies can be frozen by the ice ball and poisoned by the poison ball. Each
// hit sets its flag (Ice, Yad) and arms the end timer (AndIce, AndYad) after kSeconds; a further
// hit arms another timer and cancels none, so the state ends kSeconds after the first pending hit.
// While frozen the enemy is held idle; while poisoned it loses kPoisonPerFrame health on every
// rendered frame. The tints go to the sprite's own material each frame, poison after ice, so a
// frozen and poisoned enemy shows the poison colour; the end timers turn it white again.
//
//   if (Ice == 1) { chill = true; ice_and_poison::tint(flash_, Ice, 0); } ...
//   if (Yad == 1) { health -= kPoisonPerFrame; ice_and_poison::tint(flash_, 0, Yad); }
namespace ice_and_poison {

inline constexpr float kSeconds = 5.0f;
inline constexpr float kPoisonPerFrame = 0.7f;
inline constexpr Color kIceTint{0.09803922f, 1.0f, 1.0f, 0.7294118f};
inline constexpr Color kPoisonTint{0.0f, 0.9254902f, 0.3588113f, 0.8509804f};
inline constexpr Color kWhite{1, 1, 1, 1};

// Tints for the flags that are 1, ice first.
void tint(HitFlash& flash, int ice, int yad);
void endTint(HitFlash& flash);

} // namespace ice_and_poison

} // namespace triada
