/*
 * Builds ENet commands byte by byte with a chained builder, turns them into EnetPacker's short
 * form and back, and compares the bytes. The two helpers around pack and unpack size their result
 * by the returned length, so an empty vector stands for a refusal throughout. The tests go from
 * clean round trips to hand-made bad input and then to random mutations, where the output limit
 * matters as much as the content. No ENet host runs here; the library lends its constants and
 * struct sizes.
 */
#include "platform/net/protocol/EnetPacker.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace triada::wire {
namespace {

using Bytes = std::vector<uint8_t>;

// ENet keeps the command number in the low four bits and its flags in the top bits, so the two can
// be joined without loss: a reliable send, 6, with the acknowledge flag, 0x80, gives 0x86.
uint8_t op(int command, int flags = 0) {
    return static_cast<uint8_t>(command | flags);
}

// ENet's commands as ENet writes them: command byte, channel, reliable sequence number, then
// the command's own fields, big-endian.
struct Commands {
    Bytes bytes;
    Commands& head(uint8_t command, uint8_t channel, uint16_t reliableSeq) {
        bytes.push_back(command);  // with its flags
        bytes.push_back(channel);
        return big16(reliableSeq);
    }
    Commands& big16(uint16_t v) {
        // High byte first, whatever the host's byte order: 300 is written as 0x01 0x2C.
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Commands& raw(size_t n, uint8_t fill) {
        bytes.insert(bytes.end(), n, fill);
        return *this;
    }
    Commands& payload(size_t n) {
        // The step of 37 is odd, so values do not repeat within 256 bytes (11, 48, 85 and so on).
        // A byte lost, moved or doubled in the round trip therefore shows up in the comparison.
        for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(i * 37 + 11));
        return *this;
    }
    Commands& unreliable(uint8_t channel, uint16_t reliableSeq, uint16_t seq, uint16_t size) {
        // The same size fills the length field and sets the payload, so the two agree. A test that
        // needs them to disagree has to trim the bytes afterwards.
        return head(ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE, channel, reliableSeq).big16(seq).big16(size).payload(size);
    }
    Commands& reliable(uint8_t channel, uint16_t reliableSeq, uint16_t size) {
        return head(op(ENET_PROTOCOL_COMMAND_SEND_RELIABLE, ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), channel, reliableSeq)
            .big16(size)
            .payload(size);
    }
    Commands& ack(uint8_t channel, uint16_t reliableSeq, uint16_t received, uint16_t sentTime) {
        return head(ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, channel, reliableSeq).big16(received).big16(sentTime);
    }
};

Bytes packed(const Bytes& in) {
    // The room given is the input's own length, so a short form can never come out longer than
    // what it replaces.
    Bytes out(in.size());
    out.resize(EnetPacker::pack(in.data(), in.size(), out.data(), out.size()));
    return out;
}

Bytes unpacked(const Bytes& in) {
    // Unpacking makes data longer, so the input's size would be too little room here; ENet's
    // largest MTU is used instead.
    Bytes out(ENET_PROTOCOL_MAXIMUM_MTU);
    out.resize(EnetPacker::unpack(in.data(), in.size(), out.data(), out.size()));
    return out;
}

TEST(EnetPacker, DatagramsComeBackAsENetWroteThem) {
    struct Case {
        const char* what;
        Commands commands;
    };
    Commands connect;
    // The head has already written the four bytes of the command header, so the filler covers the
    // rest of the struct and the command has its full length.
    connect.head(op(ENET_PROTOCOL_COMMAND_CONNECT, ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xFF, 1)
        .raw(sizeof(ENetProtocolConnect) - 4, 0x5A);
    Commands fragment;
    // After the start sequence number and the data length of 40 come four 32-bit fields (count,
    // number, total length, offset), which the 16 filler bytes stand for.
    fragment.head(op(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0, 9)
        .big16(9).big16(40).raw(16, 0x01).payload(40);
    Case cases[] = {
        {"a state", Commands().unreliable(1, 0, 300, 17)},
        {"a state early in the stream", Commands().unreliable(1, 0, 3, 9)},
        {"a state late in the stream", Commands().unreliable(1, 65535, 65535, 60)},
        {"an acknowledgement and a state", Commands().ack(0, 7, 7, 0xBEEF).unreliable(1, 0, 1000, 20)},
        {"two reliable messages", Commands().reliable(0, 200, 130).reliable(0, 201, 5)},
        {"a reliable message on the state channel", Commands().reliable(1, 1, 0)},
        {"an unsequenced send", Commands().head(op(ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED, ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED), 1, 0)
                                    .big16(77).big16(12).payload(12)},
        {"a connect", connect},
        {"a fragment then a ping", Commands(fragment).head(op(ENET_PROTOCOL_COMMAND_PING, ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xFF, 4)},
    };
    for (const Case& c : cases) {
        Bytes p = packed(c.commands.bytes);
        ASSERT_FALSE(p.empty()) << c.what;
        // Equal length would fail too: each of these datagrams has to gain something from packing.
        EXPECT_LT(p.size(), c.commands.bytes.size()) << c.what;
        EXPECT_EQ(unpacked(p), c.commands.bytes) << c.what;
    }
}

TEST(EnetPacker, AStateTakesHalfOfENetsCommandHeader) {
    // ENet's 8 bytes before a state's payload: the command byte with its channel, the reliable
    // sequence number of a channel with no reliable messages, and the state's sequence number.
    Bytes state = Commands().unreliable(1, 0, 1000, 20).bytes;
    // The 28 bytes, 8 of header and 20 of payload, must come to 24.
    EXPECT_EQ(packed(state).size(), state.size() - 4);
}

TEST(EnetPacker, ShortFormsThatDoNotReadBackAreRefused) {
    Bytes good = packed(Commands().ack(0, 7, 7, 0xBEEF).reliable(0, 300, 30).bytes);
    ASSERT_FALSE(good.empty());
    // Cuts inside the acknowledgement's fields (5 bytes) and inside the reliable header after it.
    for (size_t n : {1, 2, 3, 4, 6, 7}) {
        // A cut at five is left out of the list because it falls right after the acknowledgement,
        // where no command is split.
        Bytes cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_TRUE(unpacked(cut).empty()) << "cut at " << n;
    }
    // Written out directly, since the builder makes ENet's form and not the short one.
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no command", {0x00}},
        {"a fragment cut short", {0x1C, 0x00}},
        {"an explicit channel that could have been folded", {op(ENET_PROTOCOL_COMMAND_PING), 0x01, 0x00}},
        {"a sequence number over 16 bits", {op(ENET_PROTOCOL_COMMAND_PING, 0x10), 0xFF, 0xFF, 0x7F}},
        {"a payload longer than the datagram", {op(ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 0x10), 0x00, 0x40, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_TRUE(unpacked(c.bytes).empty()) << c.what;
    // A payload bigger than the room given is refused, not cut.
    Bytes big = packed(Commands().unreliable(1, 0, 5, 200).bytes);
    // The helper's room would be large enough for these 200 bytes, so unpack is called directly
    // with 100.
    Bytes out(100);
    EXPECT_EQ(EnetPacker::unpack(big.data(), big.size(), out.data(), out.size()), 0u);
}

TEST(EnetPacker, MalformedENetCommandsAreLeftToENet) {
    Bytes truncated = Commands().unreliable(1, 0, 5, 20).bytes;
    // The length field still says 20 while 17 bytes of payload remain.
    truncated.resize(truncated.size() - 3);
    EXPECT_TRUE(packed(truncated).empty());
    // ENet's command numbers end at 12, so 14 names no command.
    Bytes unknown = {0x0E, 0x01, 0x00, 0x00, 0x00};
    EXPECT_TRUE(packed(unknown).empty());
}

TEST(EnetPacker, MutatedShortFormsReadBackWithinBoundsOrNotAtAll) {
    // What any sender can put in a datagram reaches `unpack` in the guard and in ENet: mutations
    // of real short forms either read back to commands that pack to the same short form again,
    // or are refused; never past the room given.
    std::vector<Bytes> seeds = {
        packed(Commands().unreliable(1, 0, 300, 17).bytes),
        packed(Commands().ack(0, 7, 7, 0xBEEF).unreliable(1, 0, 1000, 20).bytes),
        packed(Commands().reliable(0, 200, 130).reliable(0, 201, 5).bytes),
    };
    // A fixed seed makes the same mutations on each run, so a failing round can be repeated.
    std::mt19937 rng(2027);
    size_t readBack = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes b = seeds[static_cast<size_t>(round) % seeds.size()];
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // The index stays inside the data, and the check for empty avoids a remainder by zero.
            // An insertion goes before an existing byte.
            size_t at = b.empty() ? 0 : rng() % b.size();
            switch (rng() % 3) {
            case 0: if (!b.empty()) b[at] = static_cast<uint8_t>(rng()); break;
            case 1: b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
            default: if (!b.empty()) b.erase(b.begin() + static_cast<long>(at)); break;
            }
        }
        // Limits run from 1 to 300. The longest seed unpacks to 147 bytes, so many rounds run out
        // of room partway and others have plenty.
        size_t limit = 1 + rng() % 300;
        // The 16 bytes beyond the limit are not announced to unpack; they keep their fill unless
        // it writes too far.
        Bytes out(limit + 16, 0xEE);
        size_t n = EnetPacker::unpack(b.data(), b.size(), out.data(), limit);
        ASSERT_LE(n, limit);
        for (size_t i = limit; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << "written past the limit";
        if (n == 0) continue;
        ++readBack;
        out.resize(n);
        Bytes again = packed(out);
        // Unpacked commands that pack turns down are accepted here. When it takes them, the ENet
        // bytes are what must match, not the mutated short form.
        if (!again.empty()) {
            EXPECT_EQ(unpacked(again), out);
        }
    }
    // Without this the loop would also pass if unpack refused all 20000 inputs.
    EXPECT_GT(readBack, 0u);
}

} // namespace
} // namespace triada::wire
