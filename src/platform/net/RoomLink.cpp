/*
 * Picks the link class for a transport: `EnetLink` for ENet, otherwise a WebSocket link,
 * `BrowserWsLink` under Emscripten and `WsLink` elsewhere.
 */
#include "platform/net/RoomLink.h"

#include "platform/net/EnetLink.h"
#ifdef __EMSCRIPTEN__
#include "platform/net/BrowserWsLink.h"
#else
#include "platform/net/WsLink.h"
#endif

namespace triada {

std::unique_ptr<RoomLink> RoomLink::make(RoomTransport transport) {
    if (transport == RoomTransport::Enet) return std::make_unique<EnetLink>();
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserWsLink>();
#else
    return std::make_unique<WsLink>();
#endif
}

} // namespace triada
