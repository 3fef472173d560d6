/*
 * Rewrites the commands of an ENet datagram in a shorter form and back. attach() gives a host
 * compress(), which gathers ENet's buffers into one block for pack(), and decompress(), which
 * hands over to unpack(). Both directions walk the datagram command by command, with fixedSize()
 * and lengthAt() describing ENet's layout and the Out and In cursors refusing to pass their ends.
 * Any failure returns 0: on sending, ENet then uses its own layout; on receiving, it drops the
 * datagram.
 */
#include "platform/net/protocol/EnetPacker.h"

#include <enet/enet.h>

#include <cstring>

namespace triada::wire {

namespace {
constexpr uint8_t kCommandMask = ENET_PROTOCOL_COMMAND_MASK;
// These two bits lie between ENet's command number and its two flag bits. They hold channel + 1
// for channels 0 to 2; 0 means the channel follows as a byte.
constexpr uint8_t kChannelBits = 0x30;
constexpr int kChannelShift = 4;
// Command numbers ENet leaves free mark the last command of a datagram, its payload running to
// the end: a reliable, unreliable or unsequenced send.
constexpr uint8_t kLastReliable = 13, kLastUnreliable = 14, kLastUnsequenced = 15;

// The size includes the 4-byte header common to the commands (command, channel, reliable sequence
// number). 0 marks an unknown command, which makes both directions give up.
size_t fixedSize(uint8_t command) {
    switch (command) {
    case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: return sizeof(ENetProtocolAcknowledge);
    case ENET_PROTOCOL_COMMAND_CONNECT: return sizeof(ENetProtocolConnect);
    case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT: return sizeof(ENetProtocolVerifyConnect);
    case ENET_PROTOCOL_COMMAND_DISCONNECT: return sizeof(ENetProtocolDisconnect);
    case ENET_PROTOCOL_COMMAND_PING: return sizeof(ENetProtocolPing);
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return sizeof(ENetProtocolSendReliable);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return sizeof(ENetProtocolSendUnreliable);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT: return sizeof(ENetProtocolSendFragment);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return sizeof(ENetProtocolSendUnsequenced);
    case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: return sizeof(ENetProtocolBandwidthLimit);
    case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: return sizeof(ENetProtocolThrottleConfigure);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return sizeof(ENetProtocolSendFragment);
    default: return 0;
    }
}

// ENet's fields are big-endian; reading by bytes also needs no alignment.
uint16_t read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// The byte offset of the payload length within a command that carries a payload, or 0.
size_t lengthAt(uint8_t command) {
    switch (command) {
    // Here the length comes straight after the 4-byte header; the sends below have a two-byte
    // field in between.
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return 4;
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return 6;
    default: return 0;
    }
}

// A bounded writer. at_ never passes limit_, so limit_ - at_ cannot wrap. A failed varint may
// leave some bytes behind, which is harmless as the callers then return 0.
class Out {
public:
    Out(uint8_t* data, size_t limit) : data_(data), limit_(limit) {}
    bool byte(uint8_t b) {
        if (at_ >= limit_) return false;
        data_[at_++] = b;
        return true;
    }
    bool bytes(const uint8_t* p, size_t n) {
        if (n > limit_ - at_) return false;
        std::memcpy(data_ + at_, p, n);
        at_ += n;
        return true;
    }
    // Seven bits a byte, lowest first, the high bit meaning more follow: 300 becomes AC 02. Below
    // 128 this saves a byte over a fixed field; from 16384 up it costs one more.
    bool varint(uint16_t v) {
        while (v >= 0x80) {
            if (!byte(static_cast<uint8_t>(v | 0x80))) return false;
            v = static_cast<uint16_t>(v >> 7);
        }
        return byte(static_cast<uint8_t>(v));
    }
    bool big16(uint16_t v) { return byte(static_cast<uint8_t>(v >> 8)) && byte(static_cast<uint8_t>(v)); }
    size_t size() const { return at_; }

private:
    uint8_t* data_;
    size_t limit_;
    size_t at_ = 0;
};

class In {
public:
    In(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool byte(uint8_t& b) {
        if (at_ >= size_) return false;
        b = data_[at_++];
        return true;
    }
    bool varint(uint16_t& v) {
        uint32_t value = 0;
        // Three bytes can hold 21 bits, hence the check below: FF FF 03 is 65535 and accepted, FF
        // FF 07 is 131071 and refused.
        for (int shift = 0; shift <= 14; shift += 7) {
            uint8_t b = 0;
            if (!byte(b)) return false;
            value |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                if (value > 0xFFFF) return false;
                v = static_cast<uint16_t>(value);
                return true;
            }
        }
        return false;
    }
    // Points into the input without copying, so the result lasts only as long as the datagram;
    // null when fewer than n bytes are left.
    const uint8_t* take(size_t n) {
        if (n > size_ - at_) return nullptr;
        const uint8_t* p = data_ + at_;
        at_ += n;
        return p;
    }
    size_t left() const { return size_ - at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// 0 means the command has no such form; fragments are among these and keep their length.
uint8_t lastForm(uint8_t command) {
    switch (command) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return kLastReliable;
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return kLastUnreliable;
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return kLastUnsequenced;
    default: return 0;
    }
}

// Other commands come back unchanged, which is how unpack() tells whether the form was used.
uint8_t fromLastForm(uint8_t tagCommand) {
    switch (tagCommand) {
    case kLastReliable: return ENET_PROTOCOL_COMMAND_SEND_RELIABLE;
    case kLastUnreliable: return ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE;
    case kLastUnsequenced: return ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED;
    default: return tagCommand;
    }
}

size_t compress(void*, const ENetBuffer* buffers, size_t count, size_t inLimit, enet_uint8* out, size_t outLimit) {
    uint8_t flat[ENET_PROTOCOL_MAXIMUM_MTU];
    size_t size = 0;
    for (size_t i = 0; i < count; ++i) {
        // Compared with the room left, so a huge length cannot wrap the sum.
        if (buffers[i].dataLength > sizeof flat - size) return 0;
        std::memcpy(flat + size, buffers[i].data, buffers[i].dataLength);
        size += buffers[i].dataLength;
    }
    if (size != inLimit) return 0;
    return EnetPacker::pack(flat, size, out, outLimit);
}

size_t decompress(void*, const enet_uint8* in, size_t inLimit, enet_uint8* out, size_t outLimit) {
    return EnetPacker::unpack(in, inLimit, out, outLimit);
}

// ENet reads a compressor only with a context set; this one keeps none.
int kNoContext;
} // namespace

void EnetPacker::attach(ENetHost* host) {
    // ENet copies this struct into the host, so a local will do.
    ENetCompressor c{};
    c.context = &kNoContext;
    c.compress = &compress;
    c.decompress = &decompress;
    c.destroy = nullptr;
    enet_host_compress(host, &c);
}

size_t EnetPacker::pack(const uint8_t* in, size_t size, uint8_t* out, size_t outLimit) {
    // This also keeps size - 1 below from wrapping.
    if (size == 0) return 0;
    // Shorter than ENet's own or not at all: ENet sends its own layout when this one is no gain.
    Out w(out, outLimit < size ? outLimit : size - 1);
    size_t at = 0;
    while (at < size) {
        const uint8_t* c = in + at;
        uint8_t command = c[0] & kCommandMask;
        size_t fixed = fixedSize(command);
        // The whole fixed part must be present before its fields are read. A command already using
        // the channel bits could not be restored, so it is refused.
        if (fixed == 0 || (c[0] & kChannelBits) || fixed > size - at) return 0;
        size_t length = lengthAt(command) ? read16(c + lengthAt(command)) : 0;
        if (length > size - at - fixed) return 0;
        // Only a payload that ends exactly at the datagram's end can go without its length.
        bool last = at + fixed + length == size;
        uint8_t channel = c[1];
        uint8_t tag = c[0];
        if (last && lastForm(command)) tag = static_cast<uint8_t>((tag & ~kCommandMask) | lastForm(command));
        // Channel 1 is stored as 2: a reliable send (6) with the acknowledge flag goes from 86 to
        // A6 in hex. Channels from 3 up, such as the 255 of connection commands, take a byte of
        // their own.
        if (channel < 3) tag = static_cast<uint8_t>(tag | (channel + 1) << kChannelShift);
        if (!w.byte(tag) || (channel >= 3 && !w.byte(channel)) || !w.varint(read16(c + 2))) return 0;
        bool ok = true;
        // A last unreliable send on channel 0 with sequence numbers 5 and 200 has the header 1E 05
        // C8 01, four bytes for ENet's eight.
        switch (command) {
        case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: ok = w.varint(read16(c + 4)) && w.bytes(c + 6, 2); break;
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: ok = last || w.varint(static_cast<uint16_t>(length)); break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            ok = w.varint(read16(c + 4)) && (last || w.varint(static_cast<uint16_t>(length)));
            break;
        // The rest of the fixed part is copied as it is, a fragment's length included.
        default: ok = w.bytes(c + 4, fixed - 4); break;
        }
        if (!ok || !w.bytes(c + fixed, length)) return 0;
        at += fixed + length;
    }
    return w.size();
}

size_t EnetPacker::unpack(const uint8_t* in, size_t size, uint8_t* out, size_t outLimit) {
    In r(in, size);
    Out w(out, outLimit);
    while (r.left() > 0) {
        uint8_t tag = 0, channel = 0;
        uint16_t reliableSeq = 0;
        if (!r.byte(tag)) return 0;
        uint8_t tagCommand = tag & kCommandMask;
        uint8_t command = fromLastForm(tagCommand);
        bool last = command != tagCommand;
        size_t fixed = fixedSize(command);
        if (fixed == 0) return 0;
        uint8_t channelCode = (tag & kChannelBits) >> kChannelShift;
        // A channel below 3 sent as its own byte is refused, since pack() always folds those into
        // the tag.
        if (channelCode) channel = static_cast<uint8_t>(channelCode - 1);
        else if (!r.byte(channel) || channel < 3) return 0;
        if (!r.varint(reliableSeq)) return 0;
        // Drops the channel bits and restores the command number; ENet's two flag bits pass
        // through.
        uint8_t head = static_cast<uint8_t>((tag & ~(kCommandMask | kChannelBits)) | command);
        if (!w.byte(head) || !w.byte(channel) || !w.big16(reliableSeq)) return 0;
        uint16_t field = 0, length = 0;
        bool ok = true;
        switch (command) {
        case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: {
            const uint8_t* sentTime = nullptr;
            ok = r.varint(field) && (sentTime = r.take(2)) && w.big16(field) && w.bytes(sentTime, 2);
            break;
        }
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            // More than 16 bits can hold is set to 0 here only to avoid a cut-off value; the next
            // line refuses it.
            if (last) length = static_cast<uint16_t>(r.left() > 0xFFFF ? 0 : r.left());
            ok = (last ? r.left() <= 0xFFFF : r.varint(length)) && w.big16(length);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            ok = r.varint(field);
            if (ok && last) {
                ok = r.left() <= 0xFFFF;
                length = static_cast<uint16_t>(r.left());
            } else if (ok) {
                ok = r.varint(length);
            }
            ok = ok && w.big16(field) && w.big16(length);
            break;
        default: {
            const uint8_t* rest = r.take(fixed - 4);
            ok = rest && w.bytes(rest, fixed - 4);
            // `rest` starts after the 4-byte header, so a fragment's length at offset 6 is found
            // at 2.
            if (ok && lengthAt(command)) length = read16(rest + lengthAt(command) - 4);
            break;
        }
        }
        const uint8_t* payload = ok ? r.take(length) : nullptr;
        if (!ok || (length && !payload) || !w.bytes(payload, length)) return 0;
        if (last && r.left() != 0) return 0;
    }
    return w.size();
}

} // namespace triada::wire
