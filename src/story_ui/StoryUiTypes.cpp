/*
 * Registers the behaviours that sit directly in story_ui, each through its own describe; those in
 * its subfolders are registered by registerStoryTypes.
 */
#include "story_ui/StoryUiTypes.h"

#include "story_ui/BulletTxt.h"
#include "story_ui/Canvas.h"
#include "story_ui/IgnoreUiRaycastWhenInactive.h"
#include "story_ui/KripProgress.h"
#include "story_ui/OR.h"
#include "story_ui/UIScript.h"

namespace triada {

void registerStoryUiTypes(TypeRegistry& r) {
    UIScript::describe(r);
    OR::describe(r);
    Canvas::describe(r);
    KripProgress::describe(r);
    IgnoreUiRaycastWhenInactive::describe(r);
    BulletTxt::describe(r);
}

} // namespace triada
