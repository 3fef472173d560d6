#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

class Text;
class TicketWallet;

// The New Year ticket panel: shows the tickets held against the price of 5 and, once 5 are
// held, the play button; each of its three buttons spends 5 tickets on one event scene.
class NewYearPanel : public Behaviour {
public:
    static constexpr int kPrice = 5;
    struct Event {
        const char* op;
        const char* scene;
    };
    static constexpr std::array<Event, 3> kEvents = {{
        {"ButtonNewYear", "NewYear"},
        {"ButtonNewYear2", "NewYear(1)"},
        {"ButtonNewYear3", "NewYear(2)"},
    }};

    void start() override;
    void update() override;
    // Spends 5 tickets and loads the event's scene; with fewer nothing happens.
    void play(const Event& e);

    static void describe(TypeRegistry& r);

private:
    void show();

    Ref<Text> TicketsTxT;
    Ref<triada::TicketWallet> Ticke;
    Ref<GameObject> ButtonPlay;
};

} // namespace triada
