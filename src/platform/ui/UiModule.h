#pragma once

#include "platform/app/SdlEventSink.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace triada {

class DrawQueue;
class Engine;
class GameObject;
class Graphic;
class InputField;
class TypeRegistry;

// Screen-space UI: lays out the active canvases, routes mouse and touch presses to the topmost
// element under them, feeds the focused input field, and emits the canvases' draw items.
//
// Presses gathered from window events (or queued by hand) are delivered at the start of the
// frame. A down goes to the topmost raycast target under the point (higher canvas order first,
// then later in the hierarchy); the event reaches the hit object or, when it has no behaviour,
// its nearest ancestor that has one. Drags and the up go where that pointer's down went; a
// click follows an up over the same element. The mouse is pointer -1, fingers use their ids.
class UiModule : public EngineModule, public SdlEventSink {
public:
    static constexpr int kMousePointer = -1;

    explicit UiModule(Engine& engine);
    ~UiModule() override;

    // Where lateUpdate puts this frame's items (normally the render module's queue).
    void setDrawQueue(DrawQueue* queue) { queue_ = queue; }
    void setScreenSize(int width, int height) { screen_ = Vec2(width, height); }
    Vec2 screenSize() const { return screen_; }
    // Drawable pixels per window coordinate; mouse positions are multiplied by it.
    void setPixelScale(float s) { pixelScale_ = s; }
    // Asks for the screen size and pixel scale at the start of every frame (a resizable window).
    void trackScreen(std::function<Vec2()> size, std::function<float()> pixelScale = {});
    // While this answers true no press reaches the game's UI (an advert covers the screen).
    void setScreenCovered(std::function<bool()> covered) { screenCovered_ = std::move(covered); }
    // Elements for which this answers true are not drawn, nor anything under them; they still
    // take presses and keep their place (on-screen controls hidden by the player's setting).
    void setHidden(std::function<bool(const GameObject&)> hidden) { hidden_ = std::move(hidden); }
    // A second rule of the same kind, for the look: panels kept out of sight for a moment (the
    // death panels while the hero's death plays).
    void setVeiled(std::function<bool(const GameObject&)> veiled) { veiled_ = std::move(veiled); }

    // Raw presses in screen pixels, delivered at the next beginFrame.
    void queuePointerDown(int pointerId, Vec2 screen);
    void queuePointerMove(int pointerId, Vec2 screen);
    void queuePointerUp(int pointerId, Vec2 screen);
    void queueTextInput(std::string utf8);

    // Immediate presses on a named element, as a finger on its centre would make them
    // (scripts and key bindings); no ray is cast. The up sends a click when the same pointer's
    // down went to the same object.
    void pointerDown(GameObject& target, int pointerId);
    void pointerUp(GameObject& target, int pointerId);
    // Down, up and click with a pointer of its own.
    void click(GameObject& target);

    // The object of the topmost raycast target under the point, or null.
    GameObject* raycast(Vec2 screen) const;
    // The object a press on `hit` is delivered to: it or its nearest ancestor with a behaviour.
    static GameObject* receiverFor(GameObject* hit);
    // Converts a screen point into the element's local space (relative to its pivot, y up);
    // false when the element is not under a canvas. Game code calls RectTransformUtility's
    // copy, which does not pull in window headers.
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);

    InputField* focusedField() const { return focused_.tryGet(); }
    void setFocus(InputField* field);

    void beginFrame(Engine& engine) override;
    void lateUpdate(Engine& engine) override;
    void sceneUnloading(Engine& engine) override;
    void handleEvent(const SDL_Event& e) override;

    // Every element of the active canvases in drawing order, with its placement.
    void forEachElement(const std::function<void(GameObject&, const RectTransform::Placement&)>& visit) const;

private:
    struct Queued {
        enum class Kind { Down, Move, Up, Text, Backspace, Submit } kind;
        int pointer = 0;
        Vec2 position{0, 0};
        std::string text;
    };
    struct Press {
        Ref<GameObject> receiver;
        Vec2 position{0, 0};
    };

    void deliver(const Queued& q);
    void press(GameObject* receiver, int pointerId, Vec2 position);
    void release(int pointerId, Vec2 position, GameObject* over);
    bool hits(const Graphic& g, const RectTransform::Placement& p, Vec2 screen) const;
    void walk(GameObject& obj, const RectTransform::Placement& parent,
              const std::function<void(GameObject&, const RectTransform::Placement&)>& visit) const;
    void emit(GameObject& obj, const RectTransform::Placement& p, int& order);

    Engine& engine_;
    DrawQueue* queue_ = nullptr;
    Vec2 screen_{1280, 720};
    float pixelScale_ = 1;
    std::function<Vec2()> screenSource_;
    std::function<bool()> screenCovered_;
    std::function<bool(const GameObject&)> hidden_;
    std::function<bool(const GameObject&)> veiled_;
    std::function<float()> pixelScaleSource_;
    std::vector<Queued> queued_;
    std::map<int, Press> presses_;
    Ref<InputField> focused_;
    int nextInjectedPointer_ = -1000;
};

// Registers UiCanvas, RectTransform, Image, Text, Button, InputField, OnScreenControl and FocusScope.
void registerUiTypes(TypeRegistry& types);

} // namespace triada
