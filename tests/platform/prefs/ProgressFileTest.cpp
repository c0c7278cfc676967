// Progress files: what is written reads back exactly, and any file that is damaged, foreign,
// newer or holds a key the game never saves gives nothing at all.
#include "platform/prefs/ProgressFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob {
namespace {

using Type = PreferenceValue::Type;

// A read accepts a line only when this table gives its key the type the line declares. The
// unknown_key case relies on planetblue getting nullopt, and key_of_another_type on planetgreen
// being Integer when the line says float.
std::optional<Type> gameKeys(std::string_view key) {
    if (key == "planetgreen" || key == "dificulty") return Type::Integer;
    if (key == "planetgreenpercent") return Type::Real;
    if (key == "planetToLoad" || key == "language") return Type::Text;
    return std::nullopt;
}

// The values sit at the edges of the format: the smallest int, spelled as a subtraction because
// 2147483648 does not fit an int; a text with spaces, line ends and something that already looks
// like an escape; and a text outside ASCII. The damage cases search for these values in their
// written form, so a value changed here must be changed there too.
std::vector<PreferenceValue> sample() {
    return {{"planetgreen", Type::Integer, 12, 0, ""},
            {"dificulty", Type::Integer, -2147483647 - 1, 0, ""},
            {"planetgreenpercent", Type::Real, 0, 0.05f, ""},
            {"planetToLoad", Type::Text, 0, 0, " spaced %20 100% \n\t line ends\r"},
            {"language", Type::Text, 0, 0, "русский"}};
}

TEST(ProgressFileTest, ValuesReadBackExactlyAndSortedByKey) {
    const std::string text = ProgressFile::write(sample());
    const ProgressFile::Reading reading = ProgressFile::read(text, gameKeys);
    ASSERT_TRUE(reading.ok()) << reading.error;
    std::vector<PreferenceValue> expected = sample();
    // The sample is deliberately out of order. Keys compare byte by byte, so planetToLoad comes
    // before planetgreen: 'T' is less than 'g'.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    EXPECT_EQ(reading.values, expected);
    EXPECT_TRUE(text.starts_with("orbital-bloom progress 1\nint dificulty -2147483648\n")) << text;
}

TEST(ProgressFileTest, LineEndsChangedInTransitStillRead) {
    std::string text = ProgressFile::write(sample());
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The checksum was made over plain \n line ends, so the read must get past both the added \r
    // and the blank line at the end. The line ends inside planetToLoad are not touched by the
    // loop, being escaped in the file (\n as %0A).
    const ProgressFile::Reading reading = ProgressFile::read(crlf + "\r\n", gameKeys);
    EXPECT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.values.size(), sample().size());
}

TEST(ProgressFileTest, AnEmptyProgressIsAFileToo) {
    const ProgressFile::Reading reading = ProgressFile::read(ProgressFile::write({}), gameKeys);
    // A refused file has no values either, so only ok() tells an empty progress from a bad file.
    EXPECT_TRUE(reading.ok()) << reading.error;
    EXPECT_TRUE(reading.values.empty());
}

// Each case rewrites one thing of a sound file; the checksum is recomputed unless the case is
// about the checksum, so every other check is reached on its own.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Must occur in the written sample; its first occurrence is the one replaced.
    std::string from;
    std::string to;
    bool resign;
};

// Cuts the text at its last "crc32 " and signs what stands above, whether or not the old checksum
// matched.
std::string resigned(std::string text) {
    const std::size_t last = text.rfind("crc32 ");
    const std::string body = text.substr(0, last);
    // Standard CRC-32 (reflected, polynomial 0xEDB88320) of everything above the checksum line.
    std::uint32_t crc = 0xFFFFFFFFu;
    // The byte must be unsigned: a negative char would be sign-extended and flip the upper 24 bits
    // of the CRC as well.
    for (unsigned char byte : body) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    char hex[16];
    // The width keeps leading zeros, so 0x1a2b is written as 00001a2b and the line always has
    // eight digits.
    std::snprintf(hex, sizeof hex, "%08x", crc ^ 0xFFFFFFFFu);
    return body + "crc32 " + hex + "\n";
}

// Another tool's CRC-32 signs the same file the game does, so a file can be checked outside it.
TEST(ProgressFileTest, TheChecksumIsStandardCrc32) {
    const std::string text = ProgressFile::write(sample());
    EXPECT_EQ(resigned(text), text);
}

class DamagedProgressFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedProgressFileTest, GivesNothing) {
    const Damage& damage = GetParam();
    std::string text = ProgressFile::write(sample());
    const std::size_t at = text.find(damage.from);
    // Stops a case whose text no longer appears in the sample, which would otherwise make replace
    // throw.
    ASSERT_NE(at, std::string::npos) << damage.from;
    text.replace(at, damage.from.size(), damage.to);
    // Has to follow the replacement, so that the new checksum covers the damage and the read fails
    // for the damage itself.
    if (damage.resign) text = resigned(text);
    const ProgressFile::Reading reading = ProgressFile::read(text, gameKeys);
    EXPECT_FALSE(reading.ok());
    // planetgreen is the fourth key in the file, so in many cases three sound lines come before
    // the bad one; their values must not be handed out.
    EXPECT_TRUE(reading.values.empty());
}

// Some cases work through their neighbours: key_twice turns the planetgreen line into a second
// dificulty line, and broken_escape shortens %2520, the written form of the sample's own "%20", to
// an escape with a single digit. 99999999999 is a well-formed number but lies beyond the int limit
// of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProgressFileTest,
    ::testing::Values(Damage{"one_byte_changed", "int planetgreen 12", "int planetgreen 13", false},
                      Damage{"checksum_missing", "crc32 ", "crc3 ", false},
                      Damage{"other_program", "orbital-bloom progress", "orbital-gloom progress", true},
                      Damage{"newer_format", "progress 1\n", "progress 2\n", true},
                      Damage{"unknown_key", "int planetgreen 12", "int planetblue 12", true},
                      Damage{"key_of_another_type", "int planetgreen 12", "float planetgreen 12", true},
                      Damage{"unknown_type", "int planetgreen 12", "long planetgreen 12", true},
                      Damage{"not_a_number", "int planetgreen 12", "int planetgreen 12a", true},
                      Damage{"too_large_a_number", "int planetgreen 12", "int planetgreen 99999999999", true},
                      Damage{"signed_plus", "int planetgreen 12", "int planetgreen +12", true},
                      Damage{"no_value", "int planetgreen 12", "int planetgreen", true},
                      Damage{"infinite_real", "planetgreenpercent 0.05", "planetgreenpercent inf", true},
                      Damage{"real_in_a_comma_locale", "planetgreenpercent 0.05", "planetgreenpercent 0,05",
                             true},
                      Damage{"broken_escape", "%2520", "%2", true},
                      Damage{"raw_control_byte", "%0A", "\x01", true},
                      Damage{"key_twice", "int planetgreen 12", "int dificulty 1", true},
                      Damage{"malformed_key", "int planetgreen 12", "int planet;green 12", true}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST(ProgressFileTest, AFileFarLargerThanProgressIsRefusedUnread) {
    std::string text = ProgressFile::write(sample());
    // The inserted block alone is as long as the limit, so together with the sound file around it
    // the text is over it.
    text.insert(text.find("crc32"), std::string(ProgressFile::kMaximumBytes, 'x'));
    EXPECT_FALSE(ProgressFile::read(text, gameKeys).ok());
}

TEST(ProgressFileTest, ArbitraryBytesAreRefused) {
    std::string bytes;
    // 73 is odd, so the 512 steps go through all 256 byte values twice, starting at 11, and a
    // failure repeats with the same bytes.
    for (int i = 0; i < 512; ++i)
        bytes += static_cast<char>((i * 73 + 11) & 0xff);
    EXPECT_FALSE(ProgressFile::read(bytes, gameKeys).ok());
    EXPECT_FALSE(ProgressFile::read("", gameKeys).ok());
}

} // namespace
} // namespace ob
