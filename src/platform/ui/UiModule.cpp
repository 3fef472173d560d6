/*
 * Turns SDL events and injected presses into pointer phases and text edits on scene objects, and
 * canvases into draw items. Events are queued as they arrive; beginFrame refreshes the screen size
 * and then delivers them in order. A down finds its receiver by raycast and stores it in presses_,
 * and that pointer's later moves and release go to this receiver wherever they happen.
 * pointerDown, pointerUp and click skip the queue and act at once. Raycasting and drawing both use
 * forEachElement, which keeps what is hit in step with what is drawn on top, and focused_ holds
 * the field that gets typed text.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/Engine.h"
#include "platform/core/PointerDispatch.h"
#include "platform/render/DrawQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvas.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>

namespace triada {

namespace {

// Multiplies channel by channel, alpha included: a white image under the default disabled colour
// becomes 0.78 grey at half opacity.
Color tinted(Color c, Color t) {
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

int alignOf(Text::Alignment a) {
    switch (a) {
    case Text::Alignment::Left:
        return -1;
    case Text::Alignment::Center:
        return 0;
    case Text::Alignment::Right:
        return 1;
    }
    return 0;
}

// Graphics are components but not behaviours, so a plain label or picture does not count and a
// press on it passes up to its parent.
bool hasLiveBehaviour(const GameObject& o) {
    for (Behaviour* b : o.getComponents<Behaviour>())
        if (b->isActiveAndEnabled()) return true;
    return false;
}

bool underCanvas(const GameObject& o) {
    for (Transform* t = o.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<UiCanvas>()) return true;
    return false;
}

} // namespace

UiModule::UiModule(Engine& engine) : engine_(engine) {}
UiModule::~UiModule() = default;

void UiModule::trackScreen(std::function<Vec2()> size, std::function<float()> pixelScale) {
    screenSource_ = std::move(size);
    pixelScaleSource_ = std::move(pixelScale);
}

void UiModule::queuePointerDown(int pointerId, Vec2 screen) {
    queued_.push_back({Queued::Kind::Down, pointerId, screen, {}});
}
void UiModule::queuePointerMove(int pointerId, Vec2 screen) {
    queued_.push_back({Queued::Kind::Move, pointerId, screen, {}});
}
void UiModule::queuePointerUp(int pointerId, Vec2 screen) {
    queued_.push_back({Queued::Kind::Up, pointerId, screen, {}});
}
void UiModule::queueTextInput(std::string utf8) {
    queued_.push_back({Queued::Kind::Text, 0, {0, 0}, std::move(utf8)});
}

void UiModule::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches come as finger events; SDL's mouse copies of them would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        // Scales window coordinates to drawing pixels: with a scale of 2, a click at (100, 50) is
        // queued at (200, 100).
        if (e.type == SDL_MOUSEBUTTONDOWN)
            queuePointerDown(kMousePointer, Vec2(e.button.x, e.button.y) * pixelScale_);
        else
            queuePointerUp(kMousePointer, Vec2(e.button.x, e.button.y) * pixelScale_);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        queuePointerMove(kMousePointer, Vec2(e.motion.x, e.motion.y) * pixelScale_);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        int id = static_cast<int>(e.tfinger.fingerId);
        Vec2 at(e.tfinger.x * screen_.x, e.tfinger.y * screen_.y); // fingers come normalised
        if (e.type == SDL_FINGERDOWN) queuePointerDown(id, at);
        if (e.type == SDL_FINGERUP) queuePointerUp(id, at);
        if (e.type == SDL_FINGERMOTION) queuePointerMove(id, at);
        return;
    }
    case SDL_TEXTINPUT:
        queueTextInput(e.text.text);
        return;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) queued_.push_back({Queued::Kind::Backspace, 0, {0, 0}, {}});
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
            queued_.push_back({Queued::Kind::Submit, 0, {0, 0}, {}});
        return;
    default:
        return;
    }
}

void UiModule::beginFrame(Engine&) {
    // Comes before delivery, because raycasts lay the canvases out against screen_.
    if (screenSource_) screen_ = screenSource_();
    if (pixelScaleSource_) pixelScale_ = pixelScaleSource_();
    // Hooks may queue more (a script pressing from a pointer handler); take this frame's batch.
    std::vector<Queued> batch;
    batch.swap(queued_);
    // Something covering the whole screen (an advert) takes new presses; releases still go
    // through so that nothing stays held underneath.
    bool covered = screenCovered_ && screenCovered_();
    // Moves, text and keys pass as well while covered. The release of a dropped down finds no
    // entry in presses_ and does nothing.
    for (const Queued& q : batch)
        if (!covered || q.kind != Queued::Kind::Down) deliver(q);
}

void UiModule::deliver(const Queued& q) {
    InputField* field = focused_.tryGet();
    switch (q.kind) {
    case Queued::Kind::Down: {
        GameObject* receiver = receiverFor(raycast(q.position));
        // Done before the press, so the old field's onEndEdit runs before the new receiver gets
        // its down. A press on the focused field keeps the focus.
        if (field && receiver != &field->gameObject()) setFocus(nullptr);
        press(receiver, q.pointer, q.position);
        return;
    }
    case Queued::Kind::Move: {
        auto it = presses_.find(q.pointer);
        if (it == presses_.end()) return; // the mouse moving with no button held
        // The delta counts from the last event, not from the down: pressed at x 10, moves to 15
        // and 18 give 5 and 3.
        PointerEvent ev{q.pointer, q.position, q.position - it->second.position};
        it->second.position = q.position;
        if (GameObject* r = it->second.receiver.tryGet()) dispatchPointer(*r, PointerPhase::Drag, ev);
        return;
    }
    case Queued::Kind::Up:
        release(q.pointer, q.position, receiverFor(raycast(q.position)));
        return;
    case Queued::Kind::Text:
        if (field && field->isActiveAndEnabled()) field->insert(q.text);
        return;
    case Queued::Kind::Backspace:
        if (field && field->isActiveAndEnabled()) field->backspace();
        return;
    case Queued::Kind::Submit:
        if (field) setFocus(nullptr);
        return;
    }
}

void UiModule::press(GameObject* receiver, int pointerId, Vec2 position) {
    // Stored even when nothing was hit, so that later events of this pointer find an entry with no
    // receiver. It is stored before the dispatch, so a handler that releases the pointer finds it.
    presses_[pointerId] = Press{receiver, position};
    if (receiver) dispatchPointer(*receiver, PointerPhase::Down, PointerEvent{pointerId, position, {0, 0}});
}

void UiModule::release(int pointerId, Vec2 position, GameObject* over) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    GameObject* receiver = it->second.receiver.tryGet();
    // Erased before the handlers run, so one that presses with the same id again keeps its new
    // entry.
    presses_.erase(it);
    if (!receiver) return;
    PointerEvent ev{pointerId, position, {0, 0}};
    dispatchPointer(*receiver, PointerPhase::Up, ev);
    // A click needs the release to land on the element that got the down; sliding off gives only
    // the Up.
    if (over == receiver) dispatchPointer(*receiver, PointerPhase::Click, ev);
}

namespace {
Vec2 centreOf(GameObject& o) {
    auto* rt = o.getComponent<RectTransform>();
    return rt ? rt->screenCenter() : Vec2(0, 0);
}
} // namespace

void UiModule::pointerDown(GameObject& target, int pointerId) {
    GameObject* receiver = receiverFor(&target);
    InputField* field = focused_.tryGet();
    if (field && receiver != &field->gameObject()) setFocus(nullptr);
    press(receiver, pointerId, centreOf(target));
}

void UiModule::pointerUp(GameObject& target, int pointerId) {
    GameObject* receiver = receiverFor(&target);
    Vec2 at = centreOf(target);
    // Without a matching down, the target gets a bare Up and no click.
    if (presses_.count(pointerId)) {
        release(pointerId, at, receiver);
    } else if (receiver) {
        dispatchPointer(*receiver, PointerPhase::Up, PointerEvent{pointerId, at, {0, 0}});
    }
}

void UiModule::click(GameObject& target) {
    // A new id per call gives a click made from inside another click's handler its own entry in
    // presses_.
    int id = nextInjectedPointer_--;
    pointerDown(target, id);
    pointerUp(target, id);
}

GameObject* UiModule::receiverFor(GameObject* hit) {
    for (GameObject* o = hit; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (hasLiveBehaviour(*o)) return o;
    return nullptr;
}

bool UiModule::hits(const Graphic& g, const RectTransform::Placement& p, Vec2 screen) const {
    if (!g.raycastTarget || !g.enabled()) return false;
    if (!p.onScreen().contains(screen)) return false;
    for (auto& c : g.gameObject().components()) {
        // A filter is not a component type, so this casts across to the other base of the same
        // object.
        auto* filter = dynamic_cast<const RaycastFilter*>(c.get());
        if (!filter || !c->enabled()) continue;
        if (!filter->isRaycastLocationValid(screen)) return false;
    }
    return true;
}

GameObject* UiModule::raycast(Vec2 screen) const {
    GameObject* top = nullptr;
    // Elements come in drawing order, so the last one hit is the one on top.
    forEachElement([&](GameObject& o, const RectTransform::Placement& p) {
        for (Graphic* g : o.getComponents<Graphic>())
            if (hits(*g, p, screen)) {
                top = &o;
                // Leaves only the visit of this element; the walk goes on, as one drawn later may
                // cover it.
                return;
            }
    });
    return top;
}

bool UiModule::screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) {
    return RectTransformUtility::screenPointToLocalPointInRectangle(rect, screen, local);
}

void UiModule::setFocus(InputField* field) {
    InputField* old = focused_.tryGet();
    if (old == field) return;
    // Replaced before onEndEdit runs, so a binding that calls back in here does not end the old
    // edit twice.
    focused_ = field;
    if (old) {
        old->setFocused(false);
        // A copy, because a binding may change the field's own list while it is being run.
        std::vector<MethodBinding> calls = old->onEndEdit;
        engine_.world().guarded(*old, "onEndEdit", [&] {
            for (const MethodBinding& b : calls)
                b.invoke();
        });
    }
    if (field) field->setFocused(true);
    // The on-screen keyboard and IME only exist with a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (field)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

void UiModule::sceneUnloading(Engine&) {
    // Held pointers are dropped with no Up, and the focused field loses the focus without its
    // onEndEdit being called.
    presses_.clear();
    if (InputField* f = focused_.tryGet()) f->setFocused(false);
    focused_ = nullptr;
}

void UiModule::walk(GameObject& obj, const RectTransform::Placement& parent,
                    const std::function<void(GameObject&, const RectTransform::Placement&)>& visit) const {
    // Returning here leaves out the whole subtree, so an inactive parent hides active children.
    if (!obj.activeSelf() || obj.pendingRemoval()) return;
    auto* rt = obj.getComponent<RectTransform>();
    // An object without a RectTransform adds nothing to the layout: its children are placed
    // against the parent's rectangle.
    RectTransform::Placement p = rt ? rt->placeIn(parent) : parent;
    visit(obj, p);
    for (Transform* child : obj.transform().children())
        walk(child->gameObject(), p, visit);
}

void UiModule::forEachElement(
    const std::function<void(GameObject&, const RectTransform::Placement&)>& visit) const {
    std::vector<std::pair<UiCanvas*, GameObject*>> roots;
    GameObject* last = nullptr;
    engine_.world().forEachActive<UiCanvas>([&](UiCanvas& c) {
        // An object's first canvas decides, as getComponent would.
        GameObject* o = &c.gameObject();
        // Compares with the previous object only, which relies on the canvases of one object
        // coming one after another.
        if (o == last) return;
        last = o;
        if (c.enabled() && !underCanvas(*o)) roots.emplace_back(&c, o);
    });
    // Lowest order first, so the highest canvas is drawn and hit last, on top; equal orders keep
    // the world's order.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });
    for (auto& [canvas, obj] : roots) {
        RectTransform::Placement p = RectTransform::canvasPlacement(*canvas, screen_);
        visit(*obj, p);
        for (Transform* child : obj->transform().children())
            walk(child->gameObject(), p, visit);
    }
}

void UiModule::lateUpdate(Engine&) {
    if (!queue_) return;
    int order = 0;
    // Climbs the parents, so hiding one object hides all under it. Raycasts do not ask these
    // tests, so a hidden element can still be pressed.
    auto hidden = [this](GameObject& o) {
        for (Transform* t = &o.transform(); t; t = t->parent())
            if ((hidden_ && hidden_(t->gameObject())) || (veiled_ && veiled_(t->gameObject()))) return true;
        return false;
    };
    forEachElement([&](GameObject& o, const RectTransform::Placement& p) {
        if ((!hidden_ && !veiled_) || !hidden(o)) emit(o, p, order);
    });
    // A text outside every canvas hangs in the world at its object, such as a name above a hero.
    engine_.world().forEachActive<Text>([&](Text& t) {
        Text* txt = &t;
        GameObject& obj = t.gameObject();
        if (obj.getComponent<RectTransform>() || !txt->enabled() || txt->text.empty()) return;
        Vec3 at = obj.transform().position();
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.center = Vec2(at.x, at.y);
        // A box in world units from the font size: 3 gives 36 by 6.
        d.size = Vec2(static_cast<float>(txt->fontSize) * 12, static_cast<float>(txt->fontSize) * 2);
        d.text = txt->text;
        d.color = txt->color;
        d.fontSize = txt->fontSize;
        d.align = alignOf(txt->alignment);
        d.bold = txt->bold;
        d.layer = 100;
        d.order = order++;
        queue_->add(std::move(d));
    });
}

void UiModule::emit(GameObject& obj, const RectTransform::Placement& p, int& order) {
    UiRect r = p.onScreen();
    auto base = [&](DrawItem::Kind kind) {
        DrawItem d;
        d.kind = kind;
        d.screenSpace = true;
        d.center = r.center();
        d.size = r.size();
        // Scale is accumulated, so a negative scale on a parent mirrors its children too; two of
        // them cancel out.
        d.flipX = p.scale.x < 0;
        d.layer = p.sortingOrder;
        // Counted only when an item is made, and shared with the world texts, so order rises
        // across the whole frame.
        d.order = order++;
        return d;
    };
    auto fontPixels = [&](int units) {
        // 14 units at canvas scale 1.5 give 21 pixels. A mirrored element keeps its size, and a
        // tiny one stays at 1 pixel.
        return std::max(1, static_cast<int>(std::lround(units * p.canvasScale * std::abs(p.scale.y))));
    };
    Button* button = obj.getComponent<Button>();
    for (auto& c : obj.components()) {
        if (!c->enabled()) continue;
        if (auto* img = typeCast<Image>(c.get())) {
            DrawItem d = base(img->sprite.empty() ? DrawItem::Kind::Rect : DrawItem::Kind::Sprite);
            d.sprite = img->sprite;
            // The button's colour reaches the images on its own object only, not its label or
            // child objects.
            d.color = button && button->enabled() ? tinted(img->color, button->tint()) : img->color;
            d.fill = img->effectiveFill();
            queue_->add(std::move(d));
        } else if (auto* txt = typeCast<Text>(c.get())) {
            if (txt->text.empty()) continue;
            DrawItem d = base(DrawItem::Kind::Text);
            d.text = txt->text;
            d.color = txt->color;
            d.fontSize = fontPixels(txt->fontSize);
            d.align = alignOf(txt->alignment);
            d.bold = txt->bold;
            queue_->add(std::move(d));
        } else if (auto* field = typeCast<InputField>(c.get())) {
            // A focused empty field shows nothing, so the placeholder goes away as soon as the
            // edit starts.
            bool hint = field->text.empty() && !field->isFocused();
            const std::string& shown = hint ? field->placeholder : field->text;
            if (shown.empty()) continue;
            DrawItem d = base(DrawItem::Kind::Text);
            d.text = shown;
            d.color = hint ? field->placeholderColor : field->textColor;
            d.fontSize = fontPixels(field->fontSize);
            d.align = -1;
            queue_->add(std::move(d));
        }
    }
}

} // namespace triada
