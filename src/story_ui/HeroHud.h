#pragma once

namespace triada {

class Behaviour;
class Hero;

// The bars of the hero played on this screen: health, the shield or energy, the jet boots'
// fuel, the stealth button and Fill's tablet powers. Each bar is the active scene object of its
// name with an Image; the HUD writes the fill of every gauge the hero shows (Hero::gauges) and
// leaves the others as they are. The level's panels refresh it once every update of the frame
// has run, so a bar shows the frame's outcome whichever behaviour changed the hero.
class HeroHud {
public:
    // The first started hero of the scene that is played here, if any, through `screen`'s engine.
    static Hero* playedHero(const Behaviour& screen);
    // Writes the bars of the played hero. A shown gauge whose bar the scene lacks is an error
    // naming the hero and the bar.
    static void refresh(const Behaviour& screen);
    static void show(Hero& hero);
};

} // namespace triada
