/*
 * Looks the bar up by name on each call and sets its image's fill, so no pointer to it is kept
 * from one scene to the next.
 */
#include "heroes/experience/LevelBar.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <set>

namespace triada {

void LevelBar::show(Engine& engine, float fill) {
    GameObject* bar = engine.world().find(kObjectName);
    Image* image = bar ? bar->getComponent<Image>() : nullptr;
    if (image) {
        image->fillAmount = fill;
        return;
    }
    static std::set<const Engine*> warned;
    // `second` is true only on an engine's first insertion.
    if (warned.insert(&engine).second)
        Log::warning(std::string("experience bar: no active object '") + kObjectName +
                     "' with an Image in this scene; experience counts without a bar");
}

} // namespace triada
