/*
 * Moves a UI element at a constant speed towards one of two places, chosen each frame by an
 * animator bool, so a change of the bool half-way simply turns it round.
 */
#include "story_ui/dialogue/BoxSlide.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace triada {

void BoxSlide::start() {
    anim_ = gameObject().getComponent<Animator>();
    if (!anim_ || !gameObject().getComponent<RectTransform>())
        throw std::runtime_error("BoxSlide on '" + gameObject().name() +
                                 "': the object needs its own Animator and RectTransform");
    // The element begins at the place the bool asks for, with no opening slide.
    gameObject().getComponent<RectTransform>()->setAnchoredPosition(anim_->getBool(param) ? shown : hidden);
}

void BoxSlide::update() {
    auto* rt = gameObject().getComponent<RectTransform>();
    Vec2 at = rt->anchoredPosition();
    Vec2 to = anim_->getBool(param) ? shown : hidden;
    Vec2 d = to - at;
    float left = glm::length(d);
    float step = speed * time().unscaledDeltaTime();
    // At speed 4000 a 0.01 s frame covers 40 units: with 100 left it moves 40% of the way, with 30
    // left it lands exactly. Zero distance takes the first branch, which keeps it out of the
    // division.
    rt->setAnchoredPosition(left <= step ? to : at + d * (step / left));
}

void BoxSlide::describe(TypeRegistry& r) {
    r.add<BoxSlide>("BoxSlide", [](TypeRegistry::Builder<BoxSlide>& b) {
        b.field("param", &BoxSlide::param)
            .field("shown", &BoxSlide::shown)
            .field("hidden", &BoxSlide::hidden)
            .field("speed", &BoxSlide::speed);
    });
}

} // namespace triada
