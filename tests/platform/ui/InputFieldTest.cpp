/*
 * Drives an InputField with synthetic SDL events and checks focus, editing by letters, the
 * end-of-edit binding and the placeholder. A press on the field, or activate(), gives it the
 * focus; text and key events then go through UiModule::handleEvent, and a frame runs before the
 * text is read. The Loader on Lobby counts the onEndEdit calls, which tells a finished edit from
 * one still going on.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace triada::testing {
namespace {

// The field covers x 440 to 840 and y 330 to 390 on the screen; Elsewhere is centred at (1040,
// 360), clear of it. "Player12" leaves room for two more letters.
const char* kLobby = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1280, 720]}],
   "children": [
     {"name": "Lobby", "components": [{"type": "Loader"}]},
     {"name": "NickNameInput", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 60]},
        {"type": "Image"},
        {"type": "InputField", "text": "Player12", "placeholder": "Имя", "characterLimit": 10,
         "onEndEdit": [{"target": "Lobby", "method": "Ended"}]}]},
     {"name": "Elsewhere", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [400, 0]},
        {"type": "Image"}, {"type": "PointerProbe"}]}]}]})";

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        loadJson(kLobby);
        field = engine.world().find("NickNameInput")->getComponent<InputField>();
        lobby = engine.world().find("Lobby")->getComponent<Loader>();
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        ui->handleEvent(e);
    }
    // The text is cut to fit SDL's fixed-size buffer, so keep it short: a cut could split a
    // multi-byte letter.
    void type(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        ui->handleEvent(e);
    }
    InputField* field = nullptr;
    Loader* lobby = nullptr;
};

TEST_F(InputFieldTest, TypingNeedsTheFocus) {
    type("x");
    frame();
    EXPECT_EQ(field->text, "Player12");
    tap({640, 360});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(ui->focusedField(), field);
    type("Ж");
    type("ёzzz"); // the limit of 10 characters counts letters, not bytes
    frame();
    // In UTF-8 "Player12Ж" already takes 10 bytes, so a byte limit would refuse the ё. Counted in
    // letters it is the tenth, and zzz is dropped.
    EXPECT_EQ(field->text, "Player12Жё");
    // The three presses remove ё, Ж and 2 in turn.
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    frame();
    EXPECT_EQ(field->text, "Player1") << "Backspace removes whole letters";
    EXPECT_EQ(lobby->ends, 0);
    key(SDLK_RETURN);
    frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(lobby->ends, 1);
    type("q");
    frame();
    EXPECT_EQ(field->text, "Player1");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    tap({640, 360});
    ASSERT_TRUE(field->isFocused());
    tap({640, 360}); // pressing the field again keeps editing
    EXPECT_EQ(lobby->ends, 0);
    tap({1040, 360});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(lobby->ends, 1);
}

TEST_F(InputFieldTest, ShowsThePlaceholderWhenEmptyAndUnfocused) {
    field->text.clear();
    frame();
    // Searches afresh on each call, since frame() refills the queue, and returns null when no text
    // was drawn.
    auto textItem = [&]() -> const DrawItem* {
        for (auto& d : queue.items())
            if (d.kind == DrawItem::Kind::Text) return &d;
        return nullptr;
    };
    ASSERT_NE(textItem(), nullptr);
    EXPECT_EQ(textItem()->text, "Имя");
    EXPECT_EQ(textItem()->color, field->placeholderColor);
    // Gives the field the focus without a press.
    field->activate();
    frame();
    EXPECT_EQ(textItem(), nullptr) << "an empty focused field shows no hint";
    type("Ann");
    frame();
    ASSERT_NE(textItem(), nullptr);
    EXPECT_EQ(textItem()->text, "Ann");
    EXPECT_EQ(textItem()->color, field->textColor);
}

} // namespace
} // namespace triada::testing
