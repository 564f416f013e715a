// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/AnsiText.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace kalvera {
namespace {

// Names are stored in the ANSI code page; these cases are written for Western European (1252),
// the one Wine and most Windows installations use here.
class AnsiText : public testing::Test {
protected:
    void SetUp() override {
        if (GetACP() != 1252)
            GTEST_SKIP() << "ANSI code page " << GetACP();
    }
};

TEST_F(AnsiText, EncodesNamesInTheCodePage) {
    struct Case {
        const wchar_t* Text;
        std::string Bytes;
    };
    const Case cases[] = {
        {L"", ""},
        {L"Tester", "Tester"},
        {L"J\u00f6rg \u20ac", "J\xf6rg \x80"},
        {L"\u65e5\u672c", "??"}, // not in the code page
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToAnsi(c.Text, 255), c.Bytes);
        if (c.Bytes.find('?') == std::string::npos) {
            EXPECT_EQ(FromAnsi(c.Bytes), c.Text);
        }
    }
}

TEST_F(AnsiText, CutsLongNamesToTheLimit) {
    const std::wstring name(300, L'\u00e9');
    const std::string bytes = ToAnsi(name, 255);
    EXPECT_EQ(bytes, std::string(255, '\xe9'));
    EXPECT_EQ(ToAnsi(L"abc", 2), "ab");
}

TEST(Utf8Text, RoundTripsTheProgramsOwnTexts) {
    const std::string text = "\"[score,level,lines,width,pieces]\" \xc3\xa9";
    EXPECT_EQ(Widen(text), L"\"[score,level,lines,width,pieces]\" \u00e9");
    EXPECT_EQ(ToUtf8(Widen(text)), text);
}

} // namespace
} // namespace kalvera
