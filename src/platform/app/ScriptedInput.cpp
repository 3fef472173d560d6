/*
 * Turns a text script into a list of events ordered by frame and plays them into a running engine.
 * The whole script is parsed before the first event plays, so a malformed line throws instead of
 * stopping a run halfway. At each frame start a single cursor moves through the list and hands
 * over what is due. Axis values go to the input state, keys and pad buttons become SDL events for
 * the modules that take them, and pointer events go straight to a named object, with a map linking
 * each "up" to its earlier "down".
 */
#include "platform/app/ScriptedInput.h"

#include "platform/core/Engine.h"
#include "platform/app/SdlEventSink.h"
#include "platform/core/InputState.h"
#include "platform/core/Log.h"
#include "platform/core/PointerDispatch.h"
#include "platform/input/InputBindings.h"

#include <SDL2/SDL.h>
#include <cctype>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace triada {

// Reads one event per line as frame, verb and the rest. A '#' cuts the line wherever it stands, so
// a target name cannot contain one. Blank lines give no event but still count, which keeps the
// reported line numbers right.
std::vector<ScriptedInput::Event> ScriptedInput::parse(const std::string& text, const std::string& file) {
    std::vector<Event> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string frame, verb;
        if (!(ls >> frame)) continue;
        auto bad = [&](const std::string& why) {
            return std::runtime_error(file + ":" + std::to_string(number) + ": " + why);
        };
        Event e;
        e.line = number;
        try {
            size_t used = 0;
            e.frame = std::stol(frame, &used);
            // stol stops at the first character it cannot use: "12x" gives 12 with used 2 against
            // a size of 3, and is refused. Throwing here lands in the catch below, so this case
            // shares its message with non-numbers and overflow.
            if (used != frame.size() || e.frame < 1) throw std::invalid_argument(frame);
        } catch (const std::exception&) {
            throw bad("'" + frame + "' is not a frame number (frames count from 1)");
        }
        if (!(ls >> verb)) throw bad("missing event after the frame number");
        std::string rest;
        std::getline(ls, rest);
        // The target is the whole rest of the line, so names may contain spaces; only the ends are
        // trimmed, including the '\r' of a CRLF file.
        rest.erase(0, rest.find_first_not_of(" \t"));
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        if (verb == "down" || verb == "up" || verb == "click") {
            e.kind = verb == "down" ? Event::Kind::Down : verb == "up" ? Event::Kind::Up : Event::Kind::Click;
            if (rest.empty()) throw bad(verb + " needs an object name");
            e.target = rest;
        } else if (verb == "key" || verb == "keydown" || verb == "keyup" || verb == "pad" || verb == "paddown" ||
                   verb == "padup") {
            e.kind = Event::Kind::Key;
            e.gamepad = verb.rfind("pad", 0) == 0;
            // The verb's spelling sets both flags: "keydown" has no "up" and so presses without
            // releasing, "padup" only releases, and plain "key" or "pad" does both.
            e.press = verb.find("up") == std::string::npos;
            e.release = verb.find("down") == std::string::npos;
            if (rest.empty()) throw bad(verb + " needs a " + (e.gamepad ? "pad button" : "key") + " name");
            e.target = rest;
            if (e.gamepad) {
                e.code = InputBindings::padCode(rest);
                if (e.code < 0) throw bad("unknown pad button '" + rest + "'");
            } else {
                e.code = SDL_GetKeyFromName(rest.c_str());
                if (e.code == SDLK_UNKNOWN) throw bad("unknown key '" + rest + "' (SDL key names: Space, Return, Up, X)");
            }
        } else if (verb == "axis") {
            std::istringstream as(rest);
            std::string value, extra;
            if (!(as >> e.target >> value)) throw bad("axis needs a name and a value");
            // A stick reads from -1 to 1; anything else would carry the hero off the map in a frame.
            try {
                size_t used = 0;
                double v = std::stod(value, &used);
                // Written as a negated range so that NaN, which stod accepts and which fails every
                // comparison, is refused too.
                if (used != value.size() || !(v >= -1.0 && v <= 1.0)) throw std::out_of_range(value);
                e.value = static_cast<float>(v);
            } catch (const std::exception&) {
                throw bad("axis " + e.target + ": '" + value + "' is not a value from -1 to 1");
            }
            if (as >> extra) throw bad("axis " + e.target + ": unexpected '" + extra + "' after the value");
            // Unlike an unknown key, an unknown axis only warns, and its event is still queued.
            if (!InputState::knownAxis(e.target)) {
                std::string known;
                for (std::string_view a : InputState::kAxes) known += (known.empty() ? "" : ", ") + std::string(a);
                Log::warning(file + ":" + std::to_string(number) + ": unknown axis '" + e.target + "' (known: " +
                             known + "); the line sets an axis nothing reads");
            }
            e.kind = Event::Kind::Axis;
        } else {
            throw bad("unknown event '" + verb + "' (down, up, click, axis, key, keydown, keyup, pad, paddown, padup)");
        }
        out.push_back(e);
    }
    // Lines may come in any frame order, but beginFrame needs them ascending. The sort is stable
    // so that events of one frame, such as a "down" and then an "up", keep their script order.
    std::stable_sort(out.begin(), out.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return out;
}

ScriptedInput ScriptedInput::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input script");
    std::stringstream ss;
    ss << in.rdbuf();
    return ScriptedInput(parse(ss.str(), path), path);
}

ScriptedInput::ScriptedInput(std::vector<Event> events, std::string file)
    : events_(std::move(events)), file_(std::move(file)) {}

// Plays what is due and leaves the cursor on the first later event: with frames 3, 3, 5, frame 3
// plays two and stops at the third. The <= also catches up on events whose frame has already
// passed.
void ScriptedInput::beginFrame(Engine& engine) {
    long frame = static_cast<long>(engine.time().frameCount());
    while (next_ < events_.size() && events_[next_].frame <= frame) apply(engine, events_[next_++]);
}

void ScriptedInput::apply(Engine& engine, const Event& e) {
    if (e.kind == Event::Kind::Axis) {
        engine.input().overrideAxis(e.target, e.value);
        return;
    }
    if (e.kind == Event::Kind::Key) {
        // A plain "key" sends its press and release back to back within the same frame.
        if (e.press) sendKey(engine, e, true);
        if (e.release) sendKey(engine, e, false);
        return;
    }
    auto where = file_ + ":" + std::to_string(e.line) + ": frame " + std::to_string(e.frame);
    GameObject* obj = nullptr;
    if (e.kind == Event::Kind::Up) {
        // The "up" goes to the object its "down" reached, without a new lookup by name, so it
        // still arrives if that object has since become inactive.
        auto it = pressed_.find(e.target);
        if (it == pressed_.end()) {
            Log::warning(where + ": 'up " + e.target + "' lifts nothing (no 'down' pressed it); nothing happens");
            return;
        }
        // Read before the erase, which destroys the entry. Erasing means a second "up" without a
        // new "down" only warns.
        obj = it->second.tryGet();
        pressed_.erase(it);
        if (!obj) return; // the pressed object went away with its scene
    } else {
        obj = engine.world().find(e.target);
        if (!obj) {
            // The second lookup only picks the wording of the warning.
            bool exists = engine.world().findIncludingInactive(e.target) != nullptr;
            Log::warning(where + ": '" + e.target + "' is " + (exists ? "inactive" : "not in the scene") +
                         "; the press presses nothing");
            return;
        }
    }
    PointerEvent ev;
    switch (e.kind) {
    case Event::Kind::Down:
        // One entry per name: another "down" on the same name replaces the earlier one. A "click"
        // is complete in itself and is not recorded.
        pressed_[e.target] = obj;
        dispatchPointer(*obj, PointerPhase::Down, ev);
        break;
    case Event::Kind::Up:
        dispatchPointer(*obj, PointerPhase::Up, ev);
        dispatchPointer(*obj, PointerPhase::Click, ev);
        break;
    case Event::Kind::Click:
        dispatchPointer(*obj, PointerPhase::Down, ev);
        dispatchPointer(*obj, PointerPhase::Up, ev);
        dispatchPointer(*obj, PointerPhase::Click, ev);
        break;
    // Both kinds returned above; the labels keep the switch covering each kind.
    case Event::Kind::Axis:
    case Event::Kind::Key: break;
    }
}

// A key or pad button as the window would report it, to every module that takes window events.
void ScriptedInput::sendKey(Engine& engine, const Event& e, bool down) {
    // Zeroed so that fields not set below, such as the key's repeat flag and modifiers, read as 0.
    SDL_Event ev{};
    // SDL reports triggers as axes, not buttons, so a press becomes the full axis value and a
    // release becomes 0.
    if (e.gamepad && (e.code == InputBindings::kLeftTrigger || e.code == InputBindings::kRightTrigger)) {
        ev.type = SDL_CONTROLLERAXISMOTION;
        ev.caxis.axis = e.code == InputBindings::kLeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        ev.caxis.value = down ? 32767 : 0;
    } else if (e.gamepad) {
        ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        ev.cbutton.button = static_cast<Uint8>(e.code);
        ev.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    } else {
        ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.keysym.sym = e.code;
        ev.key.keysym.scancode = SDL_GetScancodeFromKey(e.code);
        ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    }
    for (SdlEventSink* s : engine.modulesOf<SdlEventSink>()) s->handleEvent(ev);
}

} // namespace triada
