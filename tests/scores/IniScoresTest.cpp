// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/IniScores.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvera {
namespace {

// A file, and what the reader makes of its hs0: binary bytes, text (which ends a load), or
// nothing.
struct IniCase {
    const char* name;
    std::string text;
    // std::nullopt when no hs0 is found inside the [HighScore] group.
    std::optional<StoredValue> hs0;
};

StoredValue Binary(const std::string& bytes) {
    return {ValueType::Binary, {bytes.begin(), bytes.end()}};
}
// A text value keeps the raw characters after '=', quotes and escapes included, as the
// UnclosedQuote case shows.
StoredValue Text(const std::string& raw) {
    return {ValueType::String, {raw.begin(), raw.end()}};
}

// gtest prints the case name instead of the object's bytes.
void PrintTo(const IniCase& iniCase, std::ostream* out) {
    *out << iniCase.name;
}

// In Escapes, ten decoded bytes come out: \101 is octal for 'A', while \x1, \xff and \x7f are hex.
// A value counts as binary only when it is exactly one well-formed @ByteArray(...) whose escapes
// each give a byte, and anything else (an escaped @@, a list, \x100 above 255, a raw non-ASCII
// byte, an unknown escape, a backslash continuing the line) is text.
const IniCase IniCases[] = {
    {"Plain", "[HighScore]\nhs0=@ByteArray(abc)\n", Binary("abc")},
    {"Empty", "[HighScore]\nhs0=@ByteArray()\n", Binary("")},
    {"SpacesAndComment", "[HighScore]\n  hs0 =  @ByteArray(a b)  ; note\n", Binary("a b")},
    {"CrLf", "\xEF\xBB\xBF[HighScore]\r\nhs0=@ByteArray(x)\r\n", Binary("x")},
    {"Quoted", "[HighScore]\nhs0=\"@ByteArray(a;b,c=d )\"\n", Binary("a;b,c=d ")},
    {"Escapes", "[HighScore]\nhs0=@ByteArray(\\0\\x1\\a\\t\\n\\\"\\\\\\xff\\101\\x7f)\n",
     Binary(std::string("\0\x01\a\t\n\"\\\xff"
                        "A\x7f",
                        10))},
    {"HexRunsOverDigits", "[HighScore]\nhs0=@ByteArray(\\x0\\x31\\x32)\n",
     Binary(std::string("\0"
                        "12",
                        3))},
    {"LastOneCounts", "[HighScore]\nhs0=@ByteArray(a)\nhs0=@ByteArray(b)\n", Binary("b")},
    {"OtherGroup", "[Other]\nhs0=@ByteArray(a)\n", std::nullopt},
    {"BeforeAnyGroup", "hs0=@ByteArray(a)\n[HighScore]\n", std::nullopt},
    {"Missing", "[HighScore]\nhs00=@ByteArray(a)\nHS0=@ByteArray(a)\n", std::nullopt},
    {"Text", "[HighScore]\nhs0=some text\n", Text("some text")},
    {"Number", "[HighScore]\nhs0=1234\n", Text("1234")},
    {"EscapedAt", "[HighScore]\nhs0=@@ByteArray(a)\n", Text("@@ByteArray(a)")},
    {"Unclosed", "[HighScore]\nhs0=@ByteArray(abc\n", Text("@ByteArray(abc")},
    {"UnclosedQuote", "[HighScore]\nhs0=\"@ByteArray(abc)\n", Text("\"@ByteArray(abc)")},
    {"List", "[HighScore]\nhs0=@ByteArray(a),b\n", Text("@ByteArray(a),b")},
    {"WideCharacter", "[HighScore]\nhs0=@ByteArray(\\x100)\n", Text("@ByteArray(\\x100)")},
    {"RawHighByte", "[HighScore]\nhs0=@ByteArray(\xC3\xA9)\n", Text("@ByteArray(\xC3\xA9)")},
    {"UnknownEscape", "[HighScore]\nhs0=@ByteArray(\\q)\n", Text("@ByteArray(\\q)")},
    {"ContinuedLine", "[HighScore]\nhs0=@ByteArray(a\\\n)\n", Text("@ByteArray(a\\")},
    {"Variant", "[HighScore]\nhs0=@Variant(\\0\\0\\0\\x7f)\n", Text("@Variant(\\0\\0\\0\\x7f)")},
};

class IniScoresRead : public testing::TestWithParam<IniCase> {};

// Only hs0 is checked: first whether it is present at all, then its type and bytes.
TEST_P(IniScoresRead, DecodesOnlyBinaryValues) {
    const StoredValues values = ParseIniScores(GetParam().text);
    const std::optional<StoredValue>& expected = GetParam().hs0;
    ASSERT_EQ(values[0].has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(values[0]->type, expected->type);
        EXPECT_EQ(std::string(values[0]->bytes.begin(), values[0]->bytes.end()),
                  std::string(expected->bytes.begin(), expected->bytes.end()));
    }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(IniScores, IniScoresRead, testing::ValuesIn(IniCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only keys inside [HighScore] count, whatever their order: hs1 in [General], the commented hs2,
// hs3 in [Later] and the unrelated note key must not change any value.
TEST(IniScores, ReadsAllTenAmongOtherLines) {
    std::string text = "[General]\nhs1=@ByteArray(general)\n; hs2=@ByteArray(comment)\n";
    text += "[HighScore]\nnote=x\n";
    for (int i = 9; i >= 0; --i) {
        text += "hs" + std::to_string(i) + "=@ByteArray(v" + std::to_string(i) + ")\n";
    }
    text += "[Later]\nhs3=@ByteArray(later)\n";
    const StoredValues values = ParseIniScores(text);
    // Each of the ten values must be found, with hs0 holding v0 and so on.
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_TRUE(values[i]) << i;
        EXPECT_EQ(std::string(values[i]->bytes.begin(), values[i]->bytes.end()),
                  "v" + std::to_string(i));
    }
}

TEST(IniScores, DeepNestingIsJustText) {
    // Read by Qt, this recursed once per level and crashed the game at start-up.
    std::string deep = "[HighScore]\nhs0=";
    // 40000 unclosed @Variant( openings on one line, which the parser must simply return as text.
    for (int i = 0; i < 40000; ++i) {
        deep += "@Variant(";
    }
    const StoredValues values = ParseIniScores(deep + "\n");
    ASSERT_TRUE(values[0]);
    EXPECT_EQ(values[0]->type, ValueType::String);
}

} // namespace
} // namespace kalvera
