#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace triada {

class GameObject;

// Replays an input script in a headless run: pointer presses on named objects, keys and pad
// buttons, and axis values, each at the start of a given frame (see --help for the format).
// A press on an object that is missing or inactive presses nothing, as a finger on an empty
// spot would: it is logged as a warning with the frame and the name, and the run goes on.
class ScriptedInput : public EngineModule {
public:
    struct Event {
        long frame = 0;
        enum class Kind { Down, Up, Click, Axis, Key } kind = Kind::Click;
        std::string target; // object, axis, key or pad button name
        // Key events: the SDL key code or pad button, and whether it goes down, up or both.
        bool gamepad = false;
        int code = 0;
        bool press = true, release = true;
        float value = 0;
        int line = 0;
    };

    // Throws std::runtime_error naming the file and line of a malformed event.
    static std::vector<Event> parse(const std::string& text, const std::string& file);
    static ScriptedInput fromFile(const std::string& path);

    ScriptedInput(std::vector<Event> events, std::string file);
    void beginFrame(Engine& engine) override;
    size_t remaining() const { return events_.size() - next_; }

private:
    void apply(Engine& engine, const Event& e);
    void sendKey(Engine& engine, const Event& e, bool down);

    std::vector<Event> events_;
    std::string file_;
    size_t next_ = 0;
    std::map<std::string, Ref<GameObject>> pressed_; // object name -> the object its down went to
};

} // namespace triada
