/*
 * Gives buttons a keyboard and pad focus, working from a fresh scan of the UI instead of a kept
 * list. refresh keeps the focused button while the scan still contains it and picks a replacement
 * otherwise; it first runs remember, which saves and restores the focus as panels open and close.
 * move, press and back act on a scan of their own, and lateUpdate refreshes once a frame before
 * queuing the ring. sceneUnloading notes the focused button's name and arms arriving_, which
 * refresh spends on the next screen.
 */
#include "platform/ui/MenuNavigator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/DrawQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/OnScreenControl.h"
#include "platform/ui/UiModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace triada {

namespace {
template <class C> C* inChain(GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<C>(); c && c->enabled()) return c;
    return nullptr;
}

bool underScope(GameObject& o, const FocusScope* scope) {
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().getComponent<FocusScope>() == scope) return true;
    return false;
}

// Reading order: a button whose centre is above another's by more than half the smaller
// height is on an earlier row; within a row, left first.
bool readsBefore(const UiRect& a, const UiRect& b) {
    // y runs down, so a negative difference means higher up. With heights 40 and 60 the limit is
    // 20: centres 25 apart are on two rows, 15 apart share one and x decides.
    float dy = a.center().y - b.center().y;
    if (std::abs(dy) > std::min(a.height, b.height) * 0.5f) return dy < 0;
    return a.center().x < b.center().x;
}

constexpr int kRingLayer = 1 << 20;
} // namespace

MenuNavigator::Scan MenuNavigator::scan() const {
    Scan s;
    std::vector<Candidate> all;
    ui_.forEachElement([&](GameObject& o, const RectTransform::Placement& p) {
        // Elements arrive in drawing order, so each enabled scope replaces the one before and the
        // topmost remains. The buttons can be filtered by it only after the walk.
        if (auto* scope = o.getComponent<FocusScope>(); scope && scope->enabled()) s.scope = scope;
        bool control = inChain<OnScreenControl>(o) != nullptr;
        // Noted before the button test, so a control without a Button counts too.
        s.controlsShown = s.controlsShown || control;
        auto* b = o.getComponent<Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable || control) return;
        auto* rt = o.getComponent<RectTransform>();
        bool centred = rt && rt->anchorMin == Vec2(0.5f, 0.5f) && rt->anchorMax == Vec2(0.5f, 0.5f);
        all.push_back({&o, p.onScreen(), p.canvasScale, !centred});
    });
    for (const Candidate& c : all)
        if (!s.scope || underScope(*c.object, s.scope)) s.buttons.push_back(c);
    std::stable_sort(s.buttons.begin(), s.buttons.end(),
                     [](const Candidate& a, const Candidate& b) { return readsBefore(a.rect, b.rect); });
    return s;
}

void MenuNavigator::remember(const Scan& s) {
    if (s.scope == lastScope_) return;
    lastScope_ = s.scope;
    auto at = std::find_if(opener_.begin(), opener_.end(), [&](const auto& e) { return e.first == s.scope; });
    if (s.scope && at == opener_.end()) {
        // A panel opened over the screen (or over another panel): keep what was focused.
        opener_.emplace_back(s.scope, focus_);
        return;
    }
    // Back to a panel (or the screen) below: the button that opened the closed one.
    size_t keep = at == opener_.end() ? 0 : static_cast<size_t>(at - opener_.begin()) + 1;
    // opener_ is a stack. With A then B open it holds two entries; when B closes, keep is 1 and
    // the focus comes from B's entry, the button focused in A. With both closed keep is 0 and A's
    // entry gives the screen's button.
    if (keep < opener_.size()) focus_ = opener_[keep].second;
    opener_.resize(keep);
}

const MenuNavigator::Candidate* MenuNavigator::refresh(const Scan& s) {
    // Has to come before focus_ is read, since it may put back the button that opened a closed
    // panel.
    remember(s);
    if (s.buttons.empty()) {
        focus_ = nullptr;
        return nullptr;
    }
    GameObject* now = focus_.tryGet();
    for (const Candidate& c : s.buttons)
        if (c.object == now) return &c;
    // The flag outlasts frames with no buttons or with a panel shown, then is spent on one try
    // even when no button bears the stored name.
    if (arriving_ && engine_ && !s.scope) {
        // Once no panel covers the screen (a hub's first frame shows its missions).
        arriving_ = false;
        auto left = leftOn_.find(engine_->scenes().activeSceneName());
        if (left != leftOn_.end())
            for (const Candidate& c : s.buttons)
                if (c.object->name() == left->second) {
                    focus_ = c.object;
                    return &c;
                }
    }
    // Order of choice: the scope's first button if in play, the first unpinned one, the first in
    // reading order. The list is not empty here, so begin() is valid, and the result points into
    // s, which must outlive it.
    GameObject* first = s.scope ? s.scope->first.tryGet() : nullptr;
    auto main = std::find_if(s.buttons.begin(), s.buttons.end(), [&](const Candidate& c) { return c.object == first; });
    if (main == s.buttons.end())
        main = std::find_if(s.buttons.begin(), s.buttons.end(), [](const Candidate& c) { return !c.pinned; });
    if (main == s.buttons.end()) main = s.buttons.begin();
    focus_ = main->object;
    return &*main;
}

bool MenuNavigator::active() const {
    if (covered()) return true;
    Scan s = scan();
    return s.scope || !s.controlsShown;
}

GameObject* MenuNavigator::scopeBack() const {
    Scan s = scan();
    return s.scope ? s.scope->back.tryGet() : nullptr;
}

GameObject* MenuNavigator::focused() {
    Scan s = scan();
    const Candidate* c = refresh(s);
    return c ? c->object : nullptr;
}

std::vector<GameObject*> MenuNavigator::buttons() const {
    std::vector<GameObject*> out;
    for (const Candidate& c : scan().buttons) out.push_back(c.object);
    return out;
}

bool MenuNavigator::move(Move m) {
    if (covered()) return false;
    Scan s = scan();
    const Candidate* from = refresh(s);
    if (!from) return false;
    Vec2 f = from->rect.center();
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : s.buttons) {
        if (c.object == from->object) continue;
        Vec2 d = c.rect.center() - f;
        // Along: how far the move goes; across: how far off its line, which counts double.
        float along = m == Move::Down ? d.y : m == Move::Up ? -d.y : m == Move::Right ? d.x : -d.x;
        float across = m == Move::Down || m == Move::Up ? std::abs(d.x) : std::abs(d.y);
        // Buttons behind, or less than a pixel ahead, are out. Moving right, one 100 along and 10
        // across scores 120; one 60 along and 130 across gets the 1e6 penalty and loses to it.
        if (along < 1) continue;
        // Buttons roughly that way (within about 63 degrees) go before any more to the side.
        float score = along + 2 * across + (across > 2 * along ? 1e6f : 0.0f);
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (!best) return false;
    focus_ = best->object;
    return true;
}

bool MenuNavigator::press() {
    if (covered()) return false;
    GameObject* f = focused();
    if (!f) return false;
    ui_.click(*f);
    return true;
}

bool MenuNavigator::back() {
    if (covered()) {
        if (coverBack_) coverBack_();
        return true;
    }
    Scan s = scan();
    GameObject* target = nullptr;
    if (s.scope) {
        target = s.scope->back.tryGet();
    } else if (!screenBack_.empty()) {
        for (const Candidate& c : s.buttons)
            if (c.object->name() == screenBack_) target = c.object;
    }
    if (!target || !target->activeInHierarchy()) return false;
    ui_.click(*target);
    return true;
}

void MenuNavigator::lateUpdate(Engine& engine) {
    engine_ = &engine;
    Scan s = scan();
    // Runs before the ring's conditions, so panels opening and closing are tracked while no ring
    // is drawn.
    const Candidate* c = refresh(s);
    if (!queue_ || !c || !ringVisible_ || covered() || !(s.scope || !s.controlsShown)) return;
    // Six canvas units, at least 3 pixels: scale 1.5 gives 9, scale 0.4 rounds to 2 and becomes 3.
    float w = std::max(3.0f, std::round(6 * c->scale));
    UiRect r = c->rect;
    const UiRect sides[] = {{r.x - w, r.y - w, r.width + 2 * w, w},
                            {r.x - w, r.y + r.height, r.width + 2 * w, w},
                            {r.x - w, r.y, w, r.height},
                            {r.x + r.width, r.y, w, r.height}};
    for (const UiRect& side : sides) {
        DrawItem d;
        d.kind = DrawItem::Kind::Rect;
        d.screenSpace = true;
        d.center = side.center();
        d.size = side.size();
        d.color = Color{0.98f, 0.8f, 0.08f, 1};
        d.layer = kRingLayer;
        queue_->add(std::move(d));
    }
}

void MenuNavigator::sceneUnloading(Engine& engine) {
    engine_ = &engine;
    // The focus of the screen itself: a panel's button would not be there on the way back.
    if (GameObject* f = focus_.tryGet(); f && !lastScope_) leftOn_[engine.scenes().activeSceneName()] = f->name();
    arriving_ = true;
    focus_ = nullptr;
    // A raw pointer, cleared so that a scope of the next scene at the same address is not taken
    // for this one.
    lastScope_ = nullptr;
    opener_.clear();
}

} // namespace triada
