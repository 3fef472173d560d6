/*
 * Feeds good and bad input straight to the wire helpers, with no server or socket. Text is handled
 * in two ways: cleanNickname repairs a nickname and returns what is left, possibly nothing, while
 * validName only accepts or refuses. Envelopes are built with encode, then damaged to show that
 * open answers null.
 */
#include "platform/net/protocol/Wire.h"

#include <gtest/gtest.h>

namespace triada::wire {
namespace {

TEST(Wire, NicknamesAreTrimmedCleanedAndCut) {
    // Some literals are split after a hex escape because \x takes every hex digit that follows:
    // unsplit, \x7fd would be one out-of-range escape.
    struct Case {
        const char* raw;
        const char* clean;
    } cases[] = {
        {"Player4821", "Player4821"},
        {"   Игрок   ", "Игрок"},
        {"a\tb\nc\x7f" "d", "abcd"},
        {"\xc2\x85" "next line", "next line"},          // C1 control
        {"\xff\xfe" "bad utf8\xc3", "bad utf8"},          // malformed bytes dropped
        {"\xc0\xaf" "overlong", "overlong"},
        {"12345678901234567890", "1234567890123456"},
        {"абвгдеёжзийклмнопрст", "абвгдеёжзийклмно"},   // 16 characters, not bytes
        {"123456789012345 7", "123456789012345"},       // no trailing space after the cut
        {"admin\u202Egnp.exe", "admingnp.exe"},           // a direction override
        {"\u2066x\u2069\u200Fy", "xy"},                  // isolates and marks
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cleanNickname(c.raw), c.clean) << c.raw;
}

TEST(Wire, NamesCannotLeaveTheAssetsFolder) {
    for (const char* ok : {"Arcades", "Arcades 1", "ArtNet", "(1)"}) EXPECT_TRUE(validName(ok)) << ok;
    for (const char* bad : {"", "../x", "a/b", "a\\b", "..", "tab\there"}) EXPECT_FALSE(validName(bad)) << bad;
    // The letter itself is allowed, so only the length of 65 can cause this refusal.
    EXPECT_FALSE(validName(std::string(65, 'a')));
}

TEST(Wire, NamesThatDeceiveAreRefused) {
    for (const char* ok : {"Арена", "Комната 5", "Café"}) EXPECT_TRUE(validName(ok)) << ok;
    for (const char* bad : {"\xff\xfe", "ok\xc3", "\xc0\xaf" "x", "\x80lone", "\xed\xa0\x80surrogate",
                            "Room\u202Eevil", "\u202Dleft", "a\u2066b", "a\u200Fb", "a\u061Cb", "a\u2028b", "a\u0085b"})
        EXPECT_FALSE(validName(bad)) << bad;
}

TEST(Wire, OnlyVerifiedEnvelopesAreOpened) {
    auto good = encode(Body::CreateRoom, [](auto& fbb) { return CreateCreateRoomDirect(fbb, "Arcades", 5); });
    const Envelope* env = open(good.data(), good.size());
    // ASSERT ends the test on null, before the next line dereferences env.
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->body_as_CreateRoom()->name()->str(), "Arcades");

    std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
    EXPECT_EQ(open(cut.data(), cut.size()), nullptr);
    std::vector<uint8_t> big(kMaxMessageBytes + 1, 0);
    EXPECT_EQ(open(big.data(), big.size()), nullptr);
    // A string offset pointing past the end of the buffer.
    auto bent = good;
    // Keeps the first four bytes, then flips 0x40 in the low byte of each little-endian 32-bit
    // word, moving an offset stored there by 64.
    for (size_t i = 4; i + 4 <= bent.size(); i += 4) bent[i] ^= 0x40;
    EXPECT_EQ(open(bent.data(), bent.size()), nullptr);
    EXPECT_EQ(open(nullptr, 0), nullptr);
}

} // namespace
} // namespace triada::wire
