// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score loader over any store contents: values of any type and bytes, reads that fail,
// a key that is missing. The table keeps its ten entries, each either as it was
// or with a whole value's bytes copied over its start, and nothing is read out of range.
#include "scores/HighScoreStore.h"
#include "scores/HighScoreTable.h"
#include "tests/scores/Entries.h"
#include "tests/scores/FakeStore.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace kalvera {
namespace {

constexpr std::size_t MaxValueSize = HighScoreEntrySize + 24;

struct Value {
    bool present = false;
    ValueType type = ValueType::Binary;
    std::vector<uint8_t> bytes;
    bool readFails = false;
};

// A store whose every answer the fuzzer chose. Loading must never write.
class FuzzedStore final : public HighScoreStore {
public:
    explicit FuzzedStore(FuzzedDataProvider& input) {
        keyExists = input.ConsumeBool();
        for (Value& value : values) {
            value.present = input.ConsumeBool();
            value.type = static_cast<ValueType>(
                input.ConsumeIntegralInRange<int>(0, static_cast<int>(ValueType::Other)));
            value.readFails = input.ConsumeProbability<float>() < 0.05f;
            value.bytes = input.ConsumeBytes<uint8_t>(
                input.ConsumeIntegralInRange<std::size_t>(0, MaxValueSize));
        }
    }

    bool keyExists = false;
    std::array<Value, HighScoreCount> values;

    std::optional<StoredValues> Read() override {
        if (!keyExists)
            return std::nullopt;
        StoredValues stored;
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            if (values[i].present)
                stored[i] = StoredValue{values[i].type, values[i].bytes, !values[i].readFails};
        }
        return stored;
    }
    bool Update(const Change&) override { std::abort(); }
};

bool IsText(ValueType type) {
    return type == ValueType::String || type == ValueType::ExpandString || type == ValueType::Dword;
}

// What the load rules leave: values are taken in order, a missing one skipped, and the first
// one of a text type, too long, or unreadable ends the load.
HighScoreTable Expected(const FuzzedStore& store, const HighScoreTable& before) {
    HighScoreTable table = before;
    if (!store.keyExists)
        return table;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const Value& value = store.values[i];
        if (!value.present)
            continue;
        if (IsText(value.type) || value.readFails || value.bytes.size() > HighScoreEntrySize)
            break;
        HighScoreBytes bytes = EntryToBytes(table.Entries[i]);
        std::copy(value.bytes.begin(), value.bytes.end(), bytes.begin());
        CopyBytesOver(table.Entries[i], bytes.data(), bytes.size());
    }
    return table;
}

} // namespace
} // namespace kalvera

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kalvera;
    FuzzedDataProvider input(data, size);
    FuzzedStore store(input);
    const HighScoreTable before = test::MakeTable("old", 1000);
    HighScoreTable table = before;
    LoadHighScores(table, store);
    if (table != Expected(store, before))
        std::abort();

    // Whatever was loaded, names without an end and negative numbers included, saves and loads
    // back byte for byte.
    test::FakeStore memory;
    SaveHighScores(table, memory);
    HighScoreTable again;
    LoadHighScores(again, memory);
    if (memory.Values.size() != HighScoreCount || again != table)
        std::abort();
    return 0;
}
