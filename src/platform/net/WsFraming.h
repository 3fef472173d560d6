#pragma once

#include <cstddef>
#include <cstdint>

namespace triada {

// Bytes a WebSocket frame takes on the wire: two of header, the longer length's two (or eight),
// and the four of mask a client adds to what it sends.
inline uint64_t webSocketFrameBytes(size_t payload, bool masked) {
    return payload + 2 + (payload >= 126 ? (payload > 65535 ? 8 : 2) : 0) + (masked ? 4 : 0);
}

} // namespace triada
