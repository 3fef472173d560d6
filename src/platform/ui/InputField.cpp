/*
 * Edits a UTF-8 string by whole code points and hands focus changes to the UI module when there is
 * one. The module calls back setFocused(), so focused_ is written here only when the module is
 * absent or does not hold this field.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiModule.h"

namespace triada {

namespace {
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

size_t InputField::length(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if (!continuation(c)) ++n;
    return n;
}

void InputField::activate() {
    if (auto* ui = engine().module<UiModule>())
        ui->setFocus(this);
    else
        focused_ = true;
}

void InputField::deactivate() {
    auto* ui = engine().module<UiModule>();
    if (ui && ui->focusedField() == this)
        ui->setFocus(nullptr);
    else
        focused_ = false;
}

void InputField::insert(const std::string& utf8) {
    size_t have = length(text);
    for (size_t i = 0; i < utf8.size();) {
        size_t end = i + 1;
        while (end < utf8.size() && continuation(static_cast<unsigned char>(utf8[end])))
            ++end;
        if (characterLimit > 0 && have >= static_cast<size_t>(characterLimit)) break;
        text.append(utf8, i, end - i);
        ++have;
        i = end;
    }
}

void InputField::backspace() {
    if (text.empty()) return;
    size_t cut = text.size() - 1;
    // Steps back over continuation bytes to the lead byte: for "a" followed by C3 A9, cut goes
    // from 2 to 1 and one byte remains.
    while (cut > 0 && continuation(static_cast<unsigned char>(text[cut])))
        --cut;
    text.erase(cut);
}

} // namespace triada
