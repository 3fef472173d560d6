#pragma once

#include <cstddef>
#include <cstdint>

typedef struct _ENetHost ENetHost;

namespace triada::wire {

// Writes ENet's commands of a datagram shorter: a state's command header takes 8 bytes in ENet's
// own layout, about 4 here (the channel folded into the command byte, sequence numbers and
// lengths as varints, the last payload's length left to the datagram's end). Both ends of a
// connection must use it: ENet marks the datagrams it shortened and hands them back to `unpack`.
class EnetPacker {
public:
    // Makes the host send shortened datagrams where that saves bytes and read them.
    static void attach(ENetHost* host);
    // ENet's commands (all after the datagram's header) to the short form; 0 when they cannot
    // be written in fewer than `outLimit` bytes or are not well-formed.
    static size_t pack(const uint8_t* in, size_t size, uint8_t* out, size_t outLimit);
    // The short form back to ENet's commands; 0 when malformed or over `outLimit`.
    static size_t unpack(const uint8_t* in, size_t size, uint8_t* out, size_t outLimit);
};

} // namespace triada::wire
