// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeStore.h"
#include "LoadCases.h"

#include <gtest/gtest.h>

namespace kalvera {
namespace {

// The store of a load case, in memory.
test::FakeStore StoreFor(const test::LoadCase& loadCase) {
    test::FakeStore store;
    store.KeyExists = loadCase.keyExists;
    // Every one of the HighScoreCount values starts as a Binary value of entry size, with bytes
    // from test::ValueBytes for its index, so a case only has to describe how it differs from a
    // full, well-formed table.
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        store.Values["hs" + std::to_string(i)] = {ValueType::Binary,
                                                  test::ValueBytes(i, HighScoreEntrySize)};
    }
    // Missing indices are erased only after the full fill, so each index listed in the case really
    // ends up absent.
    for (const std::size_t i : loadCase.missing) {
        store.Values.erase("hs" + std::to_string(i));
    }
    // The odd value is written last, so it takes its index's place even when that index is also
    // listed as missing.
    if (loadCase.odd) {
        const test::OddValue& odd = *loadCase.odd;
        store.Values["hs" + std::to_string(odd.index)] = {odd.type,
                                                          test::ValueBytes(odd.index, odd.size)};
    }
    return store;
}

class LoadFromFakeStore : public testing::TestWithParam<test::LoadCase> {};

TEST_P(LoadFromFakeStore, KeepsWhatTheRulesKeep) {
    test::FakeStore store = StoreFor(GetParam());
    test::ExpectLoaded(GetParam(), store);
}

// Each test is named by its case's name field, so the names must be distinct and valid as gtest
// test names.
INSTANTIATE_TEST_SUITE_P(LoadHighScores, LoadFromFakeStore,
                         testing::ValuesIn(test::SharedLoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadHighScores, FailingReadStopsThere) {
    // All ten values are well formed, so the read failing at hs3 is the only thing the expected
    // result depends on.
    const test::LoadCase loadCase{"FailingRead", true, {}, std::nullopt, "SSSOOOOOOO"};
    test::FakeStore store = StoreFor(loadCase);
    store.FailingRead = "hs3";
    test::ExpectLoaded(loadCase, store);
}

} // namespace
} // namespace kalvera
