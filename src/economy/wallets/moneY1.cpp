#include "economy/wallets/moneY1.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void moneY1::describe(TypeRegistry& r) {
    r.add<moneY1>("moneY1", [](TypeRegistry::Builder<moneY1>& b) { b.field("a", &moneY1::a); });
}

} // namespace triada
