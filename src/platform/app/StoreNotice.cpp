/*
 * Puts a message about the save store on screen and keeps it in step with that store. Each frame
 * beginFrame fetches the current text and touches the world only when it differs from the last
 * one. The panel is built on the first text that is not empty, then reused: later texts replace it
 * and an empty one hides it. messageFor is a pure choice of wording and uses none of the panel's
 * state.
 */
#include "platform/app/StoreNotice.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvas.h"

namespace triada {

namespace {
std::string why(PrefsDatabase::Cause cause) {
    switch (cause) {
    case PrefsDatabase::Cause::DiskFull:
        return "диск заполнен";
    case PrefsDatabase::Cause::NoPermission:
        return "файл сохранений нельзя записать";
    case PrefsDatabase::Cause::Other:
        break;
    }
    // Reached for Other, and for a value outside the enumerators.
    return "ошибка записи файла сохранений";
}
} // namespace

std::string StoreNotice::messageFor(const SqlitePreferencesStore* store, PrefsDatabase::Cause openCause,
                                    double seconds) {
    if (!store) return "Сохранение не работает: " + why(openCause) + ". Прогресс этой игры не будет сохранён.";
    // Tested before the time limit, so a failure stays up for as long as it lasts and hides the
    // news of a replaced file. At exactly 12.0 seconds that news still shows; just after, the text
    // is empty.
    if (store->writeFailing())
        return "Прогресс не сохраняется: " + why(store->writeFailureCause()) + ". Игра повторяет попытки.";
    if (seconds > kNewsSeconds) return {};
    switch (store->opened()) {
    case SqlitePreferencesStore::Opened::Restored:
        return "Файл сохранений был повреждён: восстановлена последняя исправная копия. Повреждённый файл отложен.";
    case SqlitePreferencesStore::Opened::StartedOver:
        return "Файл сохранений был повреждён: прогресс начат заново. Повреждённый файл отложен.";
    case SqlitePreferencesStore::Opened::Clean:
        break;
    }
    return {};
}

StoreNotice::StoreNotice(std::function<std::string(double)> message) : message_(std::move(message)) {}

void StoreNotice::build(Engine& engine) {
    World& world = engine.world();
    GameObject& canvasObject = world.create(kObjectName);
    auto& canvas = canvasObject.addComponent<UiCanvas>();
    canvas.sortingOrder = 1000; // above every screen's own canvases
    GameObject& back = world.create("StoreNotice Panel", &canvasObject.transform());
    auto& rect = back.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f, 1.0f);
    rect.sizeDelta = Vec2(1700, 120);
    rect.setAnchoredPosition(Vec2(0, -240)); // below the heroes' bars and counters
    auto& image = back.addComponent<Image>();
    image.color = Color{0.35f, 0.05f, 0.05f, 0.9f};
    image.raycastTarget = false;
    GameObject& label = world.create("StoreNotice Text", &back.transform());
    auto& labelRect = label.addComponent<RectTransform>();
    labelRect.anchorMin = Vec2(0, 0);
    labelRect.anchorMax = Vec2(1, 1);
    // Stretched over the panel, the label is inset by this much: 1700 x 120 becomes 1660 x 104.
    labelRect.sizeDelta = Vec2(-40, -16);
    auto& text = label.addComponent<Text>();
    text.fontSize = 34;
    text.alignment = Text::Alignment::Center;
    text.color = Color{1.0f, 0.95f, 0.85f, 1.0f};
    world.keep(canvasObject);
    // This is the canvas object, not the coloured panel below it, so setActive switches the whole
    // tree.
    panel_ = &canvasObject;
    text_ = &text;
}

void StoreNotice::beginFrame(Engine& engine) {
    std::string now = message_(engine.time().unscaledTime());
    // shown_ starts empty, so a run with nothing to report never builds any objects.
    if (now == shown_) return;
    shown_ = now;
    if (!panel_.tryGet() || !text_.tryGet()) {
        if (now.empty()) return;
        build(engine);
    }
    text_.tryGet()->text = now;
    panel_.tryGet()->setActive(!now.empty());
}

} // namespace triada
