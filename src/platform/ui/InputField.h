#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/MethodBinding.h"

#include <string>
#include <vector>

namespace triada {

// A one-line text entry. Clicking it takes the keyboard focus; typed text is appended (at most
// `characterLimit` characters, 0 for no limit), Backspace removes the last character; Return,
// a press elsewhere or another field taking the focus ends the edit and calls `onEndEdit`.
class InputField : public Behaviour {
public:
    std::string text; // UTF-8
    std::string placeholder;
    int characterLimit = 0;
    int fontSize = 14;
    Color textColor{0.1f, 0.1f, 0.1f, 1};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<MethodBinding> onEndEdit;

    bool isFocused() const { return focused_; }
    // Takes or gives up the focus through the UI module (ending the edit of another field).
    void activate();
    void deactivate();

    // Editing, as the UI module applies the keyboard to the focused field.
    void insert(const std::string& utf8);
    void backspace();
    // Characters (code points) of `text`.
    static size_t length(const std::string& utf8);

    void onPointerClick(const PointerEvent&) override { activate(); }
    void onDisable() override { deactivate(); }

private:
    friend class UiModule;
    void setFocused(bool on) { focused_ = on; }
    bool focused_ = false;
};

} // namespace triada
