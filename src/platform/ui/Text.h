#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace triada {

// A UI label. The renderer lays the string out inside the element's rectangle. Labels do not
// catch presses unless `raycastTarget` is set in the scene.
class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    int fontSize = 14; // canvas units; scaled with the canvas
    Alignment alignment = Alignment::Left;
    bool bold = false;
};

} // namespace triada
