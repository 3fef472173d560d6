#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The room fuzzer's input: a script of records, each an op byte and what it needs.
//   connect k | leave k | message k, u16 length, bytes | wait, u8 milliseconds | client k, u16 length, bytes
// A message goes from client k to the room logic; what the logic sends each client is decoded
// by that client's RoomConnection; "client" hands bytes straight to client k's decoding.
namespace triada::fuzz {

enum class Op : uint8_t { Connect, Leave, Message, Wait, Client, Count };
inline constexpr int kClients = 6;

class RoomScript {
public:
    std::vector<uint8_t> bytes;

    RoomScript& connect(int k) { return op(Op::Connect, k); }
    RoomScript& leave(int k) { return op(Op::Leave, k); }
    RoomScript& message(int k, const std::vector<uint8_t>& m) { return op(Op::Message, k).blob(m); }
    RoomScript& client(int k, const std::vector<uint8_t>& m) { return op(Op::Client, k).blob(m); }
    RoomScript& wait(int ms) {
        op(Op::Wait, 0);
        bytes.push_back(static_cast<uint8_t>(ms));
        return *this;
    }

private:
    RoomScript& op(Op o, int k) {
        bytes.push_back(static_cast<uint8_t>(static_cast<int>(o) + static_cast<int>(Op::Count) * k));
        return *this;
    }
    RoomScript& blob(const std::vector<uint8_t>& m) {
        bytes.push_back(static_cast<uint8_t>(m.size() & 0xFF));
        bytes.push_back(static_cast<uint8_t>(m.size() >> 8));
        bytes.insert(bytes.end(), m.begin(), m.end());
        return *this;
    }
};

// Scripts of well-formed play: clients meet, make heroes, stream, hit, load scenes, leave.
std::vector<std::vector<uint8_t>> roomSeeds();

} // namespace triada::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
