/*
 * Ties the names used in scene data to the members and methods of the UI components. Most types
 * pass a callback that fills a builder with name and member pairs. Two helpers assemble a
 * FieldInfo by hand where a plain member pointer is not enough: one translates enum values to and
 * from words, the other goes through a getter and setter. Both append their entry to the builder's
 * field list.
 */
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OnScreenControl.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"

#include "platform/core/JsonText.h"
#include <utility>
#include <vector>

namespace triada {

namespace {

// A field written in scene data as one of a few names.
template <class T, class E, class C>
void enumField(TypeRegistry::Builder<T>& b, const char* name, E C::*member,
               std::vector<std::pair<const char*, E>> names) {
    // C is deduced separately from T because a pointer to an inherited member carries the base
    // class's type. The check rejects members of unrelated classes.
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = name;
    // The joined names serve both the kind text and the load error: alignment gives "Left, Center,
    // Right".
    std::string choices;
    for (auto& [n, v] : names)
        choices += (choices.empty() ? "" : ", ") + std::string(n);
    f.kind = "one of " + choices;
    // Captures are copies because the function is stored in the field and outlives this call's
    // parameters.
    f.load = [member, names, choices](Component& c, const Json& j, LoadScope& s) {
        if (j.is_string())
            for (auto& [n, v] : names)
                if (j.get<std::string>() == n) {
                    // The cast is unchecked, so the component passed in must really be a T.
                    // Returning here skips the failure below.
                    static_cast<T&>(c).*member = v;
                    return;
                }
        // Reached by non-string values as well as unknown names, and the member keeps its former
        // value. Matching is exact, so "left" fails where "Left" loads.
        s.fail("expected one of " + choices + ", got " + JsonText::summary(j));
    };
    f.dump = [member, names](const Component& c) {
        // Searches the same table in reverse. If two names shared a value, the earlier one would
        // be written.
        for (auto& [n, v] : names)
            if (static_cast<const T&>(c).*member == v) return Json(n);
        // A value with no name in the table becomes an empty Json instead of an error.
        return Json();
    };
    b.info().fields.push_back(std::move(f));
}

// The anchored position lives in the transform, so the field writes there.
void anchoredPositionField(TypeRegistry::Builder<RectTransform>& b) {
    FieldInfo f;
    f.name = "anchoredPosition";
    f.kind = FieldCodec<Vec2>::kind();
    // Decodes into a local vector first, then hands it over whole, since there is no member for
    // the codec to fill directly.
    f.load = [](Component& c, const Json& j, LoadScope& s) {
        Vec2 v;
        FieldCodec<Vec2>::load(j, v, s, "anchoredPosition");
        static_cast<RectTransform&>(c).setAnchoredPosition(v);
    };
    // Asks the transform at the time of the dump, so the result reflects moves made after loading.
    f.dump = [](const Component& c) {
        return FieldCodec<Vec2>::dump(static_cast<const RectTransform&>(c).anchoredPosition());
    };
    b.info().fields.push_back(std::move(f));
}

} // namespace

// The strings are the contract with scene data: a C++ member can be renamed freely, but a changed
// string no longer matches data already written.
void registerUiTypes(TypeRegistry& types) {
    types.add<UiCanvas>("UiCanvas", [](TypeRegistry::Builder<UiCanvas>& b) {
        b.field("referenceResolution", &UiCanvas::referenceResolution)
            .field("matchWidthOrHeight", &UiCanvas::matchWidthOrHeight)
            .field("sortingOrder", &UiCanvas::sortingOrder);
    });
    types.add<RectTransform>("RectTransform", [](TypeRegistry::Builder<RectTransform>& b) {
        b.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("sizeDelta", &RectTransform::sizeDelta);
        anchoredPositionField(b);
    });
    types.add<Image>("Image", [](TypeRegistry::Builder<Image>& b) {
        b.field("sprite", &Image::sprite)
            .field("color", &Image::color)
            .field("fillAmount", &Image::fillAmount)
            .field("raycastTarget", &Image::raycastTarget);
        // For example, "Horizontal" in the data sets FillMethod::Horizontal, while a number goes
        // to the load failure.
        enumField(b, "fillMethod", &Image::fillMethod,
                  {{"None", Image::FillMethod::None}, {"Horizontal", Image::FillMethod::Horizontal}});
    });
    types.add<Text>("Text", [](TypeRegistry::Builder<Text>& b) {
        b.field("text", &Text::text)
            .field("fontSize", &Text::fontSize)
            .field("color", &Text::color)
            .field("bold", &Text::bold)
            .field("raycastTarget", &Text::raycastTarget);
        enumField(b, "alignment", &Text::alignment,
                  {{"Left", Text::Alignment::Left},
                   {"Center", Text::Alignment::Center},
                   {"Right", Text::Alignment::Right}});
    });
    types.add<Button>("Button", [](TypeRegistry::Builder<Button>& b) {
        b.field("interactable", &Button::interactable)
            .field("onClick", &Button::onClick)
            .field("normalColor", &Button::normalColor)
            .field("disabledColor", &Button::disabledColor)
            .method("click", &Button::click);
    });
    types.add<InputField>("InputField", [](TypeRegistry::Builder<InputField>& b) {
        b.field("text", &InputField::text)
            .field("placeholder", &InputField::placeholder)
            .field("characterLimit", &InputField::characterLimit)
            .field("fontSize", &InputField::fontSize)
            .field("textColor", &InputField::textColor)
            .field("placeholderColor", &InputField::placeholderColor)
            .field("onEndEdit", &InputField::onEndEdit)
            .method("activate", &InputField::activate);
    });
    // Registered without a callback, so no fields or methods are described for it here.
    types.add<OnScreenControl>("OnScreenControl");
    types.add<FocusScope>("FocusScope", [](TypeRegistry::Builder<FocusScope>& b) {
        b.field("back", &FocusScope::back)
            .field("first", &FocusScope::first)
            .method("Open", &FocusScope::Open)
            .method("Close", &FocusScope::Close);
    });
}

} // namespace triada
