/*
 * Keeps a ticket counter on screen and sells event scenes for tickets. start finds its objects by
 * name and loads the stored count into the wallet; update then redraws the count and writes it
 * back each frame, so the wallet is the working copy and the store follows it. play charges that
 * same wallet.
 */
#include "economy/newyear/NEwYearPanel.h"

#include "shared/wallets/Ticke.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

#include <string>

namespace triada {

void NEwYearPanel::start() {
    ButtonPlay = find("ButtonPlay");
    GameObject* panel = find("PanelNewYear");
    Ticke = panel ? panel->getComponent<triada::Ticke>() : nullptr;
    GameObject* text = find("TicketsText");
    TicketsTxT = text ? text->getComponent<Text>() : nullptr;
    if (!ButtonPlay || !Ticke || !TicketsTxT)
        Log::warning("NEwYearPanel on '" + gameObject().name() +
                     "' start: needs \"ButtonPlay\", the Ticke wallet on \"PanelNewYear\" and the text \"TicketsText\"");
    // Hidden before the wallet check: without a wallet update returns early, so the button stays
    // hidden.
    if (ButtonPlay) ButtonPlay->setActive(false);
    if (!Ticke) return;
    // This load has to come before the first update, which would otherwise store the wallet's
    // initial count over the saved one.
    Ticke->Tike = SavedProgress(prefs()).get(save_keys::kTickets, Ticke->Tike);
    show();
}

void NEwYearPanel::update() {
    if (!Ticke) return;
    if (Ticke->Tike >= kPrice && ButtonPlay) ButtonPlay->setActive(true);
    show();
    SavedProgress(prefs()).set(save_keys::kTickets, Ticke->Tike);
}

void NEwYearPanel::show() {
    if (TicketsTxT) TicketsTxT->text = std::to_string(Ticke->Tike) + "/" + std::to_string(kPrice);
}

void NEwYearPanel::play(const Event& e) {
    // Exactly the price is enough, the same limit that reveals the button in update.
    if (!Ticke || Ticke->Tike < kPrice) return;
    // Asked first: a scene missing from the build order throws here and costs nothing.
    scenes().loadScene(e.scene);
    Ticke->Tike -= kPrice;
    // The event scene replaces this one before the panel's next frame would store the count.
    SavedProgress(prefs()).set(save_keys::kTickets, Ticke->Tike);
}

void NEwYearPanel::describe(TypeRegistry& r) {
    r.add<NEwYearPanel>("NEwYearPanel", [](TypeRegistry::Builder<NEwYearPanel>& b) {
        for (const Event& e : kEvents)
            b.action(e.op, [&e](NEwYearPanel& p) { p.play(e); });
    });
}

} // namespace triada
