#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace triada {

class RectTransform;

// Something a canvas draws: an image or a text. Only active, enabled graphics with
// `raycastTarget` set catch pointer presses.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

} // namespace triada
