#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace triada {

class GameObject;

// Replays an input script in a headless run: pointer presses on named objects and axis
// values, each at the start of a given frame (see --help for the format).
class ScriptedInput : public EngineModule {
public:
    struct Event {
        long frame = 0;
        enum class Kind { Down, Up, Click, Axis } kind = Kind::Click;
        std::string target; // object or axis name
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

    std::vector<Event> events_;
    std::string file_;
    size_t next_ = 0;
    std::map<std::string, Ref<GameObject>> pressed_; // object name -> the object its down went to
};

} // namespace triada
