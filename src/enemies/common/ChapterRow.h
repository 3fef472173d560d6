#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "shared/LevelHero.h"

namespace triada {

// What tells the enemies of one chapter apart, one row per chapter. An enemy family is a
// template over the row (GroundEnemy<ArtChapter> is `Enemy`, ...); the hero itself is reached
// through the LevelHero interface:
//
//   Row::kChapter        the chapter whose hero the enemy binds, found on the object tagged "Player"
//   Row::Health          int, or float in the Fill chapter
//   Row::kHeroField      the name of the enemy's scene field holding the hero ("art", "Kira", "Fill")
//   Row::kIceAndPoison   whether the chapter's enemies take ice and poison hits (Fill)
//
// `findHero<Row>(self)` binds the hero of the scene.
struct ArtChapter {
    using Hero = LevelHero;
    using Health = int;
    static constexpr Chapter kChapter = Chapter::Art;
    static constexpr int kNumber = 1;
    static constexpr const char* kHeroField = "art";
    static constexpr bool kIceAndPoison = false;
};

struct KiraChapter {
    using Hero = LevelHero;
    using Health = int;
    static constexpr Chapter kChapter = Chapter::Kira;
    static constexpr int kNumber = 2;
    static constexpr const char* kHeroField = "Kira";
    static constexpr bool kIceAndPoison = false;
};

struct FillChapter {
    using Hero = LevelHero;
    using Health = float;
    static constexpr Chapter kChapter = Chapter::Fill;
    static constexpr int kNumber = 3;
    static constexpr const char* kHeroField = "Fill";
    static constexpr bool kIceAndPoison = true;
};

// The chapter's hero on the active object tagged "Player", or null.
template <class Row> LevelHero* findHero(const Behaviour& self) {
    return LevelHero::on(self.findWithTag("Player"), Row::kChapter);
}

} // namespace triada
