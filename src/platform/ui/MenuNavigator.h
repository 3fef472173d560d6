#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiRect.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace triada {

class DrawQueue;
class Engine;
class FocusScope;
class GameObject;
class UiModule;

// Menus without a pointer: a keyboard and pad focus over the buttons of the screen, moved by
// direction to the nearest button that way, pressed as a click, drawn as a ring.
//
// The buttons in play are the shown, interactable buttons of the topmost shown FocusScope, or
// of the whole screen when no scope is shown; on-screen controls never take the focus. Menus
// are driven only while a scope is shown or no on-screen control is (a level being played
// keeps its keys for the hero). Whenever the focused button leaves play, the screen's main
// button takes the focus: the first in reading order (top row first, left to right) of the
// buttons placed at their parent's centre; buttons pinned to an edge or a corner (back, reset,
// adverts) come only after them. Back on a screen left before (a hub after its shop, a map
// after its level), the button that was focused when it was left takes the focus again.
class MenuNavigator : public EngineModule {
public:
    enum class Move { Up, Down, Left, Right };

    explicit MenuNavigator(UiModule& ui) : ui_(ui) {}
    void setDrawQueue(DrawQueue* queue) { queue_ = queue; }
    // The ring shows while the keyboard or a pad is in use.
    void setRingVisible(bool on) { ringVisible_ = on; }
    bool ringVisible() const { return ringVisible_; }
    // On a screen with no shown FocusScope, "back" presses the shown button of this name.
    void setScreenBack(std::string name) { screenBack_ = std::move(name); }
    // Something drawn over every screen (an advert): while `shown` answers true there is no
    // ring, moves and presses do nothing and "back" calls `back`.
    void setCover(std::function<bool()> shown, std::function<void()> back) {
        coverShown_ = std::move(shown);
        coverBack_ = std::move(back);
    }
    bool covered() const { return coverShown_ && coverShown_(); }

    bool active() const;
    // Whether a FocusScope is shown, and the button its "back" presses (null without one).
    bool scopeShown() const { return scan().scope != nullptr; }
    GameObject* scopeBack() const;
    GameObject* focused();
    // The buttons in play in reading order.
    std::vector<GameObject*> buttons() const;
    // False when there is no button that way (the focus stays).
    bool move(Move m);
    // Clicks the focused button; false when there is none.
    bool press();
    // Clicks the shown scope's `back` button (or the screen's back button); false when there is none.
    bool back();

    void lateUpdate(Engine& engine) override;
    void sceneUnloading(Engine& engine) override;

private:
    struct Candidate {
        GameObject* object = nullptr;
        UiRect rect;        // screen pixels
        float scale = 1;    // screen pixels per canvas unit
        bool pinned = false; // anchored to an edge or corner of its parent
    };
    struct Scan {
        std::vector<Candidate> buttons; // reading order
        FocusScope* scope = nullptr;
        bool controlsShown = false;
    };
    Scan scan() const;
    const Candidate* refresh(const Scan& s);
    // The button focused when a scope was opened over it, to focus again once it closes.
    void remember(const Scan& s);

    UiModule& ui_;
    DrawQueue* queue_ = nullptr;
    bool ringVisible_ = true;
    Ref<GameObject> focus_;
    std::string screenBack_;
    std::function<bool()> coverShown_;
    std::function<void()> coverBack_;
    const FocusScope* lastScope_ = nullptr;
    Engine* engine_ = nullptr;
    std::map<std::string, std::string> leftOn_; // scene name -> the button focused as it was left
    bool arriving_ = false;                      // a scene came in and its remembered button waits
    std::vector<std::pair<const FocusScope*, Ref<GameObject>>> opener_; // by scope opened over it
};

} // namespace triada
