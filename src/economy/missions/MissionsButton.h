#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// Opens and closes the missions panel. On start it shows the panel for a moment so that the
// missions on it are evaluated when the scene loads.
class MissionsButton : public Behaviour {
public:
    static constexpr float kFirstShow = 0.001f;

    Ref<GameObject> PanelMissions;

    void start() override;
    void OpenPanel();
    void ClosePanel();

    static void describe(TypeRegistry& r);
};

} // namespace triada
