#pragma once

namespace triada {

class TypeRegistry;

// Registers UiCanvas, RectTransform, Image, Text, Button and InputField.
void registerUiTypes(TypeRegistry& types);

} // namespace triada
