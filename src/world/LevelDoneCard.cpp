/*
 * Builds a summary card from the difference between the HUD's counters now and at the level's
 * start. After each scene load, lateUpdate waits for the HUD and stores the starting counts once;
 * show later builds the card from them and starts the hero's celebration. The HUD's texts are the
 * only source of the numbers, so the object names looked up here must match the scene's.
 */
#include "world/LevelDoneCard.h"

#include "world/HitFeedback.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace triada {

namespace {

int shownNumber(World& world, const char* name) {
    GameObject* o = world.find(name);
    auto* t = o ? o->getComponent<Text>() : nullptr;
    // A missing object, a missing Text or text that doesn't start with a number all read as 0.
    return t ? std::atoi(t->text.c_str()) : 0;
}

GameObject& piece(World& world, const char* name, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject& o = world.create(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(at);
    return o;
}

void text(World& world, const char* name, Transform& parent, Vec2 at, Vec2 size, const std::string& s, int font,
          Text::Alignment align = Text::Alignment::Center) {
    auto& t = piece(world, name, parent, {0.5f, 0.5f}, at, size).addComponent<Text>();
    t.text = s;
    t.fontSize = font;
    t.bold = true;
    t.alignment = align;
}

void icon(World& world, const char* name, Transform& parent, Vec2 at, const char* sprite) {
    auto& img = piece(world, name, parent, {0.5f, 0.5f}, at, {52, 52}).addComponent<Image>();
    img.sprite = sprite;
    img.raycastTarget = false;
}

} // namespace

void LevelDoneCard::show(Engine& engine) {
    // The card_ check keeps repeated calls from stacking cards in one scene.
    if (auto* self = engine.module<LevelDoneCard>(); self && !self->card_) self->build(engine);
}

void LevelDoneCard::sceneLoaded(Engine&) {
    // Makes lateUpdate read fresh starting counts for the new scene; card_ is cleared because it
    // pointed into the previous one.
    counted_ = false;
    card_ = nullptr;
}

void LevelDoneCard::lateUpdate(Engine& engine) {
    if (counted_ || !engine.world().find("MoneyTxT")) return;
    // The HUD shows the purse once the hero has started: read it then.
    World& w = engine.world();
    coinsAtStart_ = shownNumber(w, "MoneyTxT");
    diamondsAtStart_ = shownNumber(w, "DiamondTxT");
    foesAtStart_ = shownNumber(w, "ScoRE");
    counted_ = true;
}

void LevelDoneCard::build(Engine& engine) {
    World& w = engine.world();
    GameObject* canvas = w.find("Canvas");
    // Leaving before card_ is set means a later show can still try again.
    if (!canvas) return;
    // A purse of 120 at the start and 135 now gives 15 coins for this run.
    int coins = shownNumber(w, "MoneyTxT") - coinsAtStart_;
    int diamonds = shownNumber(w, "DiamondTxT") - diamondsAtStart_;
    int foes = shownNumber(w, "ScoRE") - foesAtStart_;
    card_ = &piece(w, "LevelDoneCard", canvas->transform(), {0.5f, 0.5f}, {0, 215}, {640, 290});
    auto& back = card_->addComponent<Image>();
    back.sprite = "Panel";
    back.raycastTarget = false;
    Transform& t = card_->transform();
    text(w, "LevelDoneTitle", t, {0, 88}, {600, 70}, "Уровень пройден!", 52);
    icon(w, "LevelDoneCoinIcon", t, {-190, 0}, "Coin");
    // Spending during the level can make the difference negative; the card then shows +0.
    text(w, "LevelDoneCoins", t, {-100, 0}, {120, 56}, "+" + std::to_string(std::max(0, coins)), 40,
         Text::Alignment::Left);
    icon(w, "LevelDoneDiamondIcon", t, {60, 0}, "Diamond");
    text(w, "LevelDoneDiamonds", t, {150, 0}, {120, 56}, "+" + std::to_string(std::max(0, diamonds)), 40,
         Text::Alignment::Left);
    text(w, "LevelDoneFoes", t, {0, -90}, {560, 50}, "Врагов: " + std::to_string(std::max(0, foes)), 34);
    // The hero celebrates through the wait, with a shower of sparks and the fanfare.
    if (GameObject* hero = w.findWithTag("Player")) {
        // The parameter is looked up first, so a hero whose controller has no NewLvL still gets
        // the sparks and the fanfare.
        if (auto* anim = hero->getComponent<Animator>(); anim && anim->controllerData() &&
                                                         anim->controllerData()->parameter("NewLvL"))
            anim->setBool("NewLvL", true);
        HitFeedback::celebrate(engine, hero->transform().position());
    }
}

} // namespace triada
