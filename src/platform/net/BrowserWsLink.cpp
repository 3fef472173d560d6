#include "platform/net/BrowserWsLink.h"

#include "platform/net/WsFraming.h"

#include <emscripten/em_js.h>
#include <emscripten/websocket.h>

namespace triada {

namespace {
// The page turns the game's HOST:PORT into the socket's address (ws:// or wss://, and a path
// behind a proxy); without it, plain ws:// at the root.
EM_JS(void, triada_room_url, (const char* host, int port, char* out, int size), {
    var h = UTF8ToString(host);
    var f = Module['triadaRoomUrl'];
    var url = f ? f(h, port) : 'ws://' + (h.indexOf(':') >= 0 ? '[' + h + ']' : h) + ':' + port + '/';
    stringToUTF8(url, out, size);
});

constexpr unsigned short kNormalClose = 1000;
constexpr unsigned short kGoingAway = 1001;
} // namespace

BrowserWsLink::~BrowserWsLink() {
    if (socket_ <= 0) return;
    if (!ended_) emscripten_websocket_close(socket_, kNormalClose, "");
    emscripten_websocket_delete(socket_);
}

bool BrowserWsLink::start(const std::string& host, uint16_t port) {
    if (!emscripten_websocket_is_supported()) return false;
    char url[512];
    triada_room_url(host.c_str(), port, url, sizeof url);
    EmscriptenWebSocketCreateAttributes attrs;
    emscripten_websocket_init_create_attributes(&attrs);
    attrs.url = url;
    attrs.protocols = nullptr;
    attrs.createOnMainThread = EM_TRUE;
    EMSCRIPTEN_WEBSOCKET_T s = emscripten_websocket_new(&attrs);
    if (s <= 0) return false;
    socket_ = s;
    // Binary frames arrive as ArrayBuffers, which the message callback copies into the heap.
    emscripten_websocket_set_onopen_callback(socket_, this, &onOpen);
    emscripten_websocket_set_onmessage_callback(socket_, this, &onMessage);
    emscripten_websocket_set_onclose_callback(socket_, this, &onClose);
    return true;
}

int BrowserWsLink::onOpen(int, const EmscriptenWebSocketOpenEvent*, void* self) {
    auto* link = static_cast<BrowserWsLink*>(self);
    if (link->ended_) return EM_TRUE;   // let go while it was connecting
    link->open_ = true;
    link->events_.push_back({Event::Kind::Opened, {}});
    return EM_TRUE;
}

int BrowserWsLink::onMessage(int, const EmscriptenWebSocketMessageEvent* e, void* self) {
    auto* link = static_cast<BrowserWsLink*>(self);
    // The game's messages are binary; a text frame is nobody's.
    if (e->isText || link->ended_) return EM_TRUE;
    link->received_ += webSocketFrameBytes(e->numBytes, false);
    ++link->framesReceived_;
    link->events_.push_back({Event::Kind::Message, {e->data, e->data + e->numBytes}});
    return EM_TRUE;
}

int BrowserWsLink::onClose(int, const EmscriptenWebSocketCloseEvent* e, void* self) {
    // A server that says goodbye sends a close frame; a lost connection ends with 1006 and none.
    static_cast<BrowserWsLink*>(self)->ended(e->code == kNormalClose || e->code == kGoingAway);
    return EM_TRUE;
}

void BrowserWsLink::ended(bool closedByServer) {
    if (ended_) return;
    ended_ = true;
    open_ = false;
    events_.push_back({Event::Kind::Closed, {}, closedByServer});
}

void BrowserWsLink::service(int, std::vector<Event>& out) {
    for (Event& e : events_) out.push_back(std::move(e));
    events_.clear();
}

void BrowserWsLink::send(const std::vector<uint8_t>& bytes, bool reliable) {
    if (!open_) return;
    if (!reliable) {
        unsigned long long waiting = 0;
        emscripten_websocket_get_buffered_amount(socket_, &waiting);
        if (waiting > kStateBacklog) {
            ++leftOut_;
            return;
        }
    }
    if (emscripten_websocket_send_binary(socket_, const_cast<uint8_t*>(bytes.data()), bytes.size()) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return;
    sent_ += webSocketFrameBytes(bytes.size(), true);
    ++framesSent_;
}

void BrowserWsLink::close() {
    if (ended_ || socket_ <= 0) return;
    ended_ = true;
    open_ = false;
    emscripten_websocket_close(socket_, kNormalClose, "");
}

void BrowserWsLink::abandon() {
    // The server is gone: nothing it could hear; the browser lets the socket go.
    close();
}

} // namespace triada
