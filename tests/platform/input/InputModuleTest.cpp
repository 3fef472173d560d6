/*
 * Feeds hand-made SDL events to InputModule and checks the steering axis, the button presses bound
 * to keys and pads, and the reading of the binding file. The axis test needs no engine: events go
 * in and horizontal() is read straight back. The binding tests run an engine with a UI canvas,
 * where a Presses component on the button writes pointer callbacks into the fixture's journal.
 * They send events first and run a frame before looking at the journal, the button's height or the
 * engine's axis. The last two tests load bindings without a module, one from the JSON asset and
 * one from faulty text.
 */
#include "platform/input/InputModule.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace triada::testing {
namespace {

SDL_Event keyEvent(bool down, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}
SDL_Event stick(int pad, float x) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // Scales -1..1 to SDL's signed 16-bit axis range: 1 gives 32767 and -0.625 gives -20479, with
    // the fraction cut off. Keep x within -1..1, because a larger value does not fit in Sint16.
    e.caxis.value = static_cast<Sint16>(x * 32767);
    return e;
}
SDL_Event padButton(int pad, SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}
SDL_Event padRemoved(int pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

TEST(HorizontalAxis, KeyboardAndGamepadTheLargerMagnitudeWins) {
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        float expected;
    } cases[] = {
        {"nothing", {}, 0},
        {"left arrow", {keyEvent(true, SDLK_LEFT)}, -1},
        {"D", {keyEvent(true, SDLK_d)}, 1},
        {"both directions cancel", {keyEvent(true, SDLK_a), keyEvent(true, SDLK_RIGHT)}, 0},
        {"A and Left, one released",
         {keyEvent(true, SDLK_a), keyEvent(true, SDLK_LEFT), keyEvent(false, SDLK_a)},
         -1},
        {"other keys do not steer", {keyEvent(true, SDLK_w), keyEvent(true, SDLK_SPACE)}, 0},
        {"stick inside the dead zone", {stick(0, 0.2f)}, 0},
        {"stick half way past the dead zone", {stick(0, -0.625f)}, -0.5f},
        {"stick full", {stick(0, 1)}, 1},
        {"d-pad", {padButton(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)}, -1},
        {"d-pad over a gentle stick",
         {stick(0, 0.5f), padButton(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)},
         -1},
        {"key over a gentle stick", {stick(1, -0.625f), keyEvent(true, SDLK_RIGHT)}, 1},
        {"the stronger of two pads", {stick(1, 0.4f), stick(2, -0.85f)}, -0.8f},
        {"a removed pad no longer counts", {stick(3, 1), padRemoved(3)}, 0},
    };
    for (const auto& c : cases) {
        // A new module for each case, because held keys and stick positions stay in the module
        // between events and would carry over into the next case.
        InputModule m;
        for (const SDL_Event& e : c.events)
            m.handleEvent(e);
        EXPECT_NEAR(m.horizontal(), c.expected, 1e-3) << c.what;
    }
}

class Presses : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    // Pointer ids of -1 and above add ":real" to the entry. The tests compare whole strings, so
    // they fail if a bound key arrives with such an id. The journal pointer is not checked for
    // null and must be set before the first callback, as button() does.
    void note(const char* p, const PointerEvent& e) {
        journal->push_back(gameObject().name() + ":" + p + (e.pointerId < -1 ? "" : ":real"));
    }
    void onPointerDown(const PointerEvent& e) override {
        // Down lifts the object by 6 and Up lowers it again, so the height counts the presses held
        // at once: 0 for none, 6 for one, 12 for two.
        transform().translate(Vec3(0, 6, 0));
        note("Down", e);
    }
    void onPointerUp(const PointerEvent& e) override {
        transform().translate(Vec3(0, -6, 0));
        note("Up", e);
    }
    void onPointerClick(const PointerEvent& e) override { note("Click", e); }
};

class KeyBindingTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so types and prefs exist before engine takes them.
    // The registry is still empty at that point and is filled here before any module or object is
    // made.
    KeyBindingTest() : engine(types, prefs) {
        types.add<Transform>("Transform");
        registerUiTypes(types);
        ui = &engine.addModule(std::make_unique<UiModule>(engine));
        input = &engine.addModule(std::make_unique<InputModule>(
            InputBindings::fromFile(TRIADA_TEST_ASSETS "/input_bindings.json")));
        canvas = &engine.world().create("Canvas");
        canvas->addComponent<UiCanvas>();
        jump = &button("JumpButton");
    }
    // Parents the new object to the canvas, so canvas has to be set before the first call; that is
    // why the constructor makes JumpButton last.
    GameObject& button(const std::string& name) {
        GameObject& g = engine.world().create(name, &canvas->transform());
        g.addComponent<RectTransform>();
        g.addComponent<Image>();
        g.addComponent<Presses>().journal = &journal;
        return g;
    }
    void send(const SDL_Event& e) { input->handleEvent(e); }
    void frame() { engine.frame(0.02); }

    TypeRegistry types;
    MemoryPreferencesStore prefs;
    Engine engine;
    UiModule* ui = nullptr;
    InputModule* input = nullptr;
    GameObject* canvas = nullptr;
    GameObject* jump = nullptr;
    std::vector<std::string> journal;
};

TEST_F(KeyBindingTest, AKeyPressesTheNamedButtonUntilReleased) {
    send(keyEvent(true, SDLK_SPACE));
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"JumpButton:Down"}));
    EXPECT_FLOAT_EQ(jump->transform().localPosition().y, 6) << "held like a finger on it";
    send(keyEvent(true, SDLK_SPACE, true)); // auto-repeat is not another press
    frame();
    send(keyEvent(false, SDLK_SPACE));
    frame();
    // The journal was not cleared after the first check, so a second Down caused by the repeat
    // event would show up in this list.
    EXPECT_EQ(journal, (std::vector<std::string>{"JumpButton:Down", "JumpButton:Up", "JumpButton:Click"}));
    EXPECT_FLOAT_EQ(jump->transform().localPosition().y, 0);
}

// The Up arrow and pad button A both lead to JumpButton, and each press keeps its own Down and Up:
// 6 + 6 = 12. Removing the pad takes off 6 without any button-up event, and releasing the key
// takes off the rest.
TEST_F(KeyBindingTest, KeyAndPadButtonOnOneTargetAreTwoPresses) {
    send(keyEvent(true, SDLK_UP));
    send(padButton(0, SDL_CONTROLLER_BUTTON_A, true));
    frame();
    EXPECT_FLOAT_EQ(jump->transform().localPosition().y, 12);
    send(padRemoved(0)); // the pad lets go when pulled out
    frame();
    EXPECT_FLOAT_EQ(jump->transform().localPosition().y, 6);
    send(keyEvent(false, SDLK_UP));
    frame();
    EXPECT_FLOAT_EQ(jump->transform().localPosition().y, 0);
}

// The first J press finds no target and is dropped, not kept until the button appears: the later
// journal holds a single Down. Looking names up once at load time would miss AttackButton, which
// is created after the bindings are read.
TEST_F(KeyBindingTest, TheTargetIsFoundByNameAtEachPress) {
    send(keyEvent(true, SDLK_j)); // no AttackButton in the scene yet
    send(keyEvent(false, SDLK_j));
    frame();
    EXPECT_TRUE(journal.empty());
    GameObject& attack = button("AttackButton");
    send(keyEvent(true, SDLK_j));
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"AttackButton:Down"}));
    attack.setActive(false); // the up still goes to the object that was pressed
    attack.setActive(true);
    send(keyEvent(false, SDLK_j));
    frame();
    EXPECT_EQ(journal.back(), "AttackButton:Click");
}

TEST_F(KeyBindingTest, KeysTypeIntoAFocusedFieldInsteadOfPressing) {
    GameObject& nick = engine.world().create("Nick", &canvas->transform());
    nick.addComponent<RectTransform>();
    auto& field = nick.addComponent<InputField>();
    frame();
    field.activate();
    send(keyEvent(true, SDLK_SPACE));
    frame();
    // JumpButton exists and Space is bound to it, so the empty journal is due to the focused field
    // and not to a missing target.
    EXPECT_TRUE(journal.empty());
}

TEST_F(KeyBindingTest, TheAxisIsWrittenOnceEventsArrive) {
    engine.input().setAxis("Horizontal", 0.5f);
    frame();
    EXPECT_FLOAT_EQ(engine.input().axis("Horizontal"), 0.5f) << "no window, no events: hands off";
    // From the first event on, the module writes the axis during the frame and replaces the 0.5
    // that code had set.
    send(keyEvent(true, SDLK_LEFT));
    frame();
    EXPECT_FLOAT_EQ(engine.input().axis("Horizontal"), -1);
    // Left is still held here, so the override has to win over a live -1.
    engine.input().overrideAxis("Horizontal", 0.25f);
    frame();
    EXPECT_FLOAT_EQ(engine.input().axis("Horizontal"), 0.25f) << "a scripted value still wins";
}

TEST(InputBindingsFile, DefaultBindingsLoad) {
    InputBindings b = InputBindings::fromFile(TRIADA_TEST_ASSETS "/input_bindings.json");
    // This total has to change together with the JSON asset when a binding is added or removed.
    EXPECT_EQ(b.size(), 36u);
    const struct {
        SDL_Keycode key;
        const char* target;
    } keys[] = {{SDLK_SPACE, "JumpButton"},  {SDLK_w, "JumpButton"}, {SDLK_UP, "JumpButton"},
                {SDLK_j, "AttackButton"},    {SDLK_k, "FireButton"}, {SDLK_l, "ShieldButton"},
                {SDLK_ESCAPE, "PauseButton"}, {SDLK_e, "DialoguePrompt"}, {SDLK_p, "PotionBuyButton"},
                {SDLK_b, "ShopButton"}};
    for (auto& k : keys) {
        // forKey returns null for an unbound key, as Q shows below, so the pointer is asserted
        // before it is dereferenced.
        ASSERT_NE(b.forKey(k.key), nullptr) << k.target;
        EXPECT_EQ(*b.forKey(k.key), k.target);
    }
    ASSERT_NE(b.forGamepadButton(SDL_CONTROLLER_BUTTON_START), nullptr);
    EXPECT_EQ(*b.forGamepadButton(SDL_CONTROLLER_BUTTON_START), "PauseButton");
    // Pad B is "back" in menus and pauses a level; Y fires.
    EXPECT_EQ(*b.forGamepadButton(SDL_CONTROLLER_BUTTON_B), "PauseButton");
    EXPECT_EQ(*b.forGamepadButton(SDL_CONTROLLER_BUTTON_Y), "FireButton");
    EXPECT_EQ(b.forKey(SDLK_q), nullptr);
    // A key may have several targets, kept in order: forKey gives the first, PauseButton, while
    // targetsOf gives both.
    EXPECT_EQ(b.targetsOf(false, SDLK_ESCAPE), (std::vector<std::string>{"PauseButton", "LeaveButton"}))
        << "Escape pauses a level and leaves the arena, which has no pause button";
    EXPECT_EQ(*b.forGamepadButton(InputBindings::kLeftTrigger), "PotionBuyButton") << "triggers bind as buttons";
}

TEST(InputBindingsFile, ErrorsNameTheFileAndEntry) {
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"keys": {"NoSuchKey": "JumpButton"}})", "keys \"NoSuchKey\""},
        {R"({"gamepad": {"Z": "JumpButton"}})", "gamepad \"Z\""},
        {R"({"keys": {"J": 3}})", "keys \"J\""},
        {R"({"mouse": {}})", "\"mouse\""},
        {R"({"keys": )", "not valid JSON"},
    };
    for (auto& c : cases) {
        try {
            InputBindings::fromJsonText(c.json, "bindings.json");
            // Reached when the text was accepted without an exception. ADD_FAILURE does not leave
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            std::string m = e.what();
            // Searching backwards from position 0 can match only at the very start, so the message
            // has to begin with the source name given as the second argument.
            EXPECT_EQ(m.rfind("bindings.json: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.mentions), std::string::npos) << m;
        }
    }
}

} // namespace
} // namespace triada::testing
