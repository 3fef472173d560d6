/*
 * Copies the played hero's gauges to the fill of named scene images. refresh finds the hero
 * through the screen's engine and hands it to show, which walks two tables, the fixed bars and the
 * power bars. With no played hero nothing is written.
 */
#include "story_ui/HeroHud.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "shared/Hero.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace triada {

namespace {

// Pairs a scene object's name with the HeroGauges member it shows, so a new bar of this sort is
// one more row in kBars.
struct Bar {
    const char* name;
    std::optional<Gauge> HeroGauges::*gauge;
};

constexpr Bar kBars[] = {
    {"healthBar", &HeroGauges::health},
    {"SheildBar", &HeroGauges::reserve},
    {"JetBootsBar", &HeroGauges::jetBoots},
    {"BtnStealth", &HeroGauges::stealth},
};

// Fill's tablet, in the order of HeroGauges::powers.
constexpr const char* kPowerBars[HeroGauges::kPowers] = {"FireBall", "IceBall", "YadBall", "EnergyBall",
                                                         "ReZeroBall"};

void write(const Hero& hero, const char* bar, const std::optional<Gauge>& gauge) {
    // An empty gauge returns before the lookup, so a hero without it needs no such bar in the
    // scene.
    if (!gauge) return;
    GameObject* o = hero.find(bar);
    Image* image = o ? o->getComponent<Image>() : nullptr;
    if (!image)
        throw std::runtime_error(std::string(hero.typeName()) + " on '" + hero.gameObject().name() +
                                 "': no active scene object '" + bar + "' with an Image");
    image->fillAmount = gauge->fill();
}

} // namespace

Hero* HeroHud::playedHero(const Behaviour& screen) {
    Hero* played = nullptr;
    screen.engine().world().forEachActive<Hero>([&](Hero& h) {
        // The walk goes on after a match; the !played test keeps the first one.
        if (!played && h.started() && h.enabled() && h.playedHere()) played = &h;
    });
    return played;
}

void HeroHud::refresh(const Behaviour& screen) {
    if (Hero* hero = playedHero(screen)) show(*hero);
}

void HeroHud::show(Hero& hero) {
    const HeroGauges g = hero.gauges();
    for (const Bar& bar : kBars)
        write(hero, bar.name, g.*bar.gauge);
    for (size_t i = 0; i < HeroGauges::kPowers; ++i)
        write(hero, kPowerBars[i], g.powers[i]);
}

} // namespace triada
