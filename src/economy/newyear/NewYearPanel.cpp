/*
 * Links the ticket wallet, its label and the play button, all looked up by object name in start.
 * After the stored count is loaded, update copies the wallet to the label and to the store each
 * frame. Each entry of kEvents becomes an action that runs play, which takes the price from the
 * wallet and stores the rest at once.
 */
#include "economy/newyear/NewYearPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/wallets/TicketWallet.h"

#include <string>

namespace triada {

void NewYearPanel::start() {
    ButtonPlay = find("ButtonPlay");
    GameObject* panel = find("PanelNewYear");
    Ticke = panel ? panel->getComponent<triada::TicketWallet>() : nullptr;
    GameObject* text = find("TicketsText");
    TicketsTxT = text ? text->getComponent<Text>() : nullptr;
    if (!ButtonPlay || !Ticke || !TicketsTxT)
        Log::warning("NEwYearPanel on '" + gameObject().name() +
                     "' start: needs \"ButtonPlay\", the Ticke wallet on \"PanelNewYear\" and the text \"TicketsText\"");
    if (ButtonPlay) ButtonPlay->setActive(false);
    // Without a wallet nothing is loaded, shown or stored, and play returns early too.
    if (!Ticke) return;
    Ticke->Tike = SavedProgress(prefs()).get(save_keys::kTickets, Ticke->Tike);
    show();
}

void NewYearPanel::update() {
    if (!Ticke) return;
    if (Ticke->Tike >= kPrice && ButtonPlay) ButtonPlay->setActive(true);
    show();
    SavedProgress(prefs()).set(save_keys::kTickets, Ticke->Tike);
}

void NewYearPanel::show() {
    // With 7 tickets the label reads "7/5"; after one play 2 are left, too few for another.
    if (TicketsTxT) TicketsTxT->text = std::to_string(Ticke->Tike) + "/" + std::to_string(kPrice);
}

void NewYearPanel::play(const Event& e) {
    if (!Ticke || Ticke->Tike < kPrice) return;
    // Asked first: a scene missing from the build order throws here and costs nothing.
    scenes().loadScene(e.scene);
    Ticke->Tike -= kPrice;
    // The event scene replaces this one before the panel's next frame would store the count.
    SavedProgress(prefs()).set(save_keys::kTickets, Ticke->Tike);
}

void NewYearPanel::describe(TypeRegistry& r) {
    // The registered name is spelled "NEwYearPanel", unlike the class.
    r.add<NewYearPanel>("NEwYearPanel", [](TypeRegistry::Builder<NewYearPanel>& b) {
        // The loop variable must stay a reference: the action captures it and runs long after
        // describe returns, which works because kEvents is static.
        for (const Event& e : kEvents)
            b.action(e.op, [&e](NewYearPanel& p) { p.play(e); });
    });
}

} // namespace triada
