#pragma once

#include "room_generated.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace triada::wire {

// The game version that meets on a server: clients of any other version are refused.
inline constexpr const char* kGameVersion = "2";
// The wire's own version, in every Hello: 3 streams states as frames of changes, 4 writes ENet's
// command headers short (EnetPacker).
inline constexpr uint16_t kProtocol = 4;
inline constexpr int kMaxPlayers = 5;
// Larger messages are dropped before they are decoded.
inline constexpr size_t kMaxMessageBytes = 1200;
// ENet refuses larger ones before it holds any of their bytes; it queues at most
// kMaxWaitingBytes of a connection's messages for the program to take.
inline constexpr size_t kMaxPacketBytes = 4096;
inline constexpr size_t kMaxWaitingBytes = 64 * 1024;
inline constexpr size_t kMaxNicknameChars = 16;
inline constexpr size_t kMaxNameBytes = 64;
// View ids are the owner's actor number times this, plus the owner's own counter.
inline constexpr int kViewIdsPerActor = 1000;

// ENet channels: control messages are reliable and ordered; states are unreliable and
// sequenced (an older state arriving late is dropped).
inline constexpr uint8_t kControlChannel = 0;
inline constexpr uint8_t kStateChannel = 1;
inline constexpr size_t kChannels = 2;
// The word a server's goodbye carries, so a client tells a close from a connection lost.
inline constexpr uint32_t kClosedByServer = 1;


// The verified message, or nullptr when the bytes are not a well-formed Envelope with a body.
const Envelope* open(const uint8_t* data, size_t size);

// Decodes the UTF-8 character at s[i]; returns its length in bytes, 0 when malformed.
size_t utf8Char(std::string_view s, size_t i, uint32_t& cp);
bool isControlChar(uint32_t cp);
// The marks and overrides that turn the order text is shown in, which can make a name read as another.
bool isDirectionChar(uint32_t cp);

// A nickname as others see it: control and direction characters and malformed UTF-8 removed,
// spaces trimmed at both ends, at most 16 characters.
std::string cleanNickname(std::string_view raw);

// Room, scene and template names: 1 to 64 bytes of well-formed UTF-8 with no control or direction
// characters, no path separators or "..", so a name read off the network can never reach outside
// the assets folder nor show as another.
bool validName(std::string_view name);

// Builds one message: `build` adds the body to the builder and returns its offset.
template <class Build> std::vector<uint8_t> encode(Body type, Build build) {
    flatbuffers::FlatBufferBuilder fbb(128);
    auto body = build(fbb);
    fbb.Finish(CreateEnvelope(fbb, type, body.Union()));
    return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

} // namespace triada::wire
