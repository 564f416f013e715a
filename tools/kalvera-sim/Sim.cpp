// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sim.h"

#include "Headless.h"

#include "game/CellCodes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvera {

namespace {

// A script line the driver cannot carry out.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Draws come off a queue the script fills; running dry is the script's fault.
class QueuedRandom final : public RandomSource {
public:
    // Filled by the random command; Draws counts every value taken and is reported by dump.
    std::deque<int64_t> Queue;
    int64_t Draws = 0;

    int32_t Random(int32_t n) override {
        if (Queue.empty())
            throw ScriptError("random queue is empty");
        const int64_t v = Queue.front();
        Queue.pop_front();
        Draws += 1;
        // Values lie in 0 .. INT32_MAX, so the result lies in 0 .. n-1 for positive n; for example
        // 9 with n = 7 gives 2.
        return static_cast<int32_t>(v % n);
    }
};

// Base ten with nothing else around it: "12x" stops short of the end, and a value beyond int64
// sets an error code, so both throw, as does anything outside lo .. hi.
int64_t ParseInteger(const std::string& word, int64_t lo, int64_t hi) {
    int64_t v = 0;
    const char* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || p != end)
        throw ScriptError("not an integer: " + word);
    if (v < lo || v > hi)
        throw ScriptError("out of range: " + word);
    return v;
}

// Any integer, however long, brought to the nearer bound.
int64_t ParseClamped(const std::string& word, int64_t lo, int64_t hi) {
    int64_t v = 0;
    const char* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, v);
    // from_chars still moves p past every digit when the value overflows, so a word of digits
    // alone passes this check.
    if (p != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw ScriptError("not an integer: " + word);
    if (ec == std::errc::result_out_of_range)
        return word[0] == '-' ? lo : hi;
    return std::clamp(v, lo, hi);
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            static constexpr char Hex[] = "0123456789abcdef";
            out += "\\u00";
            out += Hex[(ch >> 4) & 0xf];
            out += Hex[ch & 0xf];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Cells stored column by column, `columns` wide, as one picture string per row.
void JsonPictures(std::ostream& out, const std::vector<uint8_t>& cells, int32_t columns) {
    out << '[';
    for (int32_t r = 0; r < BoardRows; ++r) {
        std::string row;
        for (int32_t c = 0; c < columns; ++c)
            row += PictureChar(cells[static_cast<std::size_t>(c * BoardRows + r)]);
        out << (r ? "," : "") << JsonString(row);
    }
    out << ']';
}

template <typename Range> void JsonArray(std::ostream& out, const Range& values) {
    out << '[';
    bool first = true;
    for (const auto v : values) {
        if (!first)
            out << ',';
        first = false;
        // Widened first so that byte-sized values print as numbers rather than as characters.
        out << static_cast<int64_t>(v);
    }
    out << ']';
}

class Sim {
public:
    // w is never empty here, since RunSim skips lines without words.
    void Run(const std::vector<std::string>& w, std::ostream& out) {
        const std::string& cmd = w[0];
        if (cmd == "random")
            Random(w);
        else if (cmd == "key")
            Key(w);
        else if (cmd == "tick")
            Tick(w);
        else if (cmd == "set")
            Set(w);
        else if (cmd == "menu")
            Menu(w);
        else if (cmd == "dump")
            Dump(w, out);
        else
            throw ScriptError("unknown command: " + cmd);
    }

private:
    // The counts include the command word itself.
    static void Arity(const std::vector<std::string>& w, size_t lo, size_t hi) {
        if (w.size() < lo || w.size() > hi)
            throw ScriptError("wrong number of arguments to " + w[0]);
    }

    void Random(const std::vector<std::string>& w) {
        // At least one value and no upper limit; every value is parsed before any is queued, so a
        // bad word leaves the queue as it was.
        Arity(w, 2, SIZE_MAX);
        std::vector<int64_t> values;
        for (size_t i = 1; i < w.size(); ++i)
            values.push_back(ParseInteger(w[i], 0, INT32_MAX));
        random.Queue.insert(random.Queue.end(), values.begin(), values.end());
    }

    void Key(const std::vector<std::string>& w) {
        Arity(w, 2, 2);
        for (const KeyName& k : KeyNames) {
            if (k.Name == w[1]) {
                window.Core().FormKeyDown(k.Code);
                return;
            }
        }
        throw ScriptError("unknown key: " + w[1]);
    }

    void Tick(const std::vector<std::string>& w) {
        Arity(w, 1, 2);
        // With no count it runs a single tick; "tick 0" runs none.
        const int64_t n = w.size() == 2 ? ParseInteger(w[1], 0, INT32_MAX) : 1;
        for (int64_t i = 0; i < n; ++i)
            window.Tick();
    }

    void Set(const std::vector<std::string>& w) {
        Arity(w, 3, 3);
        // An index past the end of SettingTable stands for a name SettingIndex did not find.
        const std::size_t i = SettingIndex(w[1]);
        if (i < SettingTable.size()) {
            // Clamped to 32 bits first, so "99999999999" reaches Headless as INT32_MAX, which it
            // then brings into the control's own range.
            const int64_t value = ParseClamped(w[2], INT32_MIN, INT32_MAX);
            window.Set(i, static_cast<int32_t>(value));
            return;
        }
        throw ScriptError("unknown setting: " + w[1]);
    }

    void Menu(const std::vector<std::string>& w) {
        Arity(w, 2, 2);
        if (w[1] == "newgame")
            window.Core().MenuClick(MenuItem::Newgame1);
        else if (w[1] == "pause")
            window.Core().MenuClick(MenuItem::Pause1);
        else
            throw ScriptError("unknown menu item: " + w[1]);
    }

    void Dump(const std::vector<std::string>& w, std::ostream& out) {
        Arity(w, 1, 1);
        const GameState& s = window.State();
        // One JSON object per dump, with its fields in a fixed order and ended by a newline.
        out << "{\"Running\":" << (s.Running ? "true" : "false")
            << ",\"Paused\":" << (s.Paused ? "true" : "false");
        const std::pair<const char*, int32_t> fields[] = {
            {"ViewColumn", s.ViewColumn}, {"Width", s.Width},       {"Score", s.Score},
            {"Lines", s.Lines},           {"Level", s.Level},       {"PieceCount", s.PieceCount},
            {"LevelAt", s.LevelAt},       {"GrowAt", s.GrowAt},     {"FallTicks", s.FallTicks},
            {"PieceType", s.PieceType},   {"Rotation", s.Rotation}, {"PieceX", s.PieceX},
            {"PieceY", s.PieceY},         {"NextType", s.NextType},
        };
        for (const auto& [name, v] : fields)
            out << ",\"" << name << "\":" << v;
        out << ",\"Board\":";
        JsonArray(out, s.Board.Bytes());
        out << ",\"View\":";
        JsonArray(out, window.Core().View());
        // The same cells as pictures, row by row, for scripts to compare.
        out << ",\"BoardRows\":";
        // The board is Width columns wide, while the view is always ViewColumns wide.
        JsonPictures(out, s.Board.Bytes(), s.Width);
        out << ",\"ViewRows\":";
        const ViewCells view = window.Core().View();
        // Copied into a byte vector because JsonPictures takes only that type.
        JsonPictures(out, std::vector<uint8_t>(view.begin(), view.end()), ViewColumns);
        out << ",\"Status\":" << JsonString(window.Status) << ",\"Offers\":";
        JsonArray(out, window.Offers);
        out << ",\"Draws\":" << random.Draws << "}\n";
    }

    QueuedRandom random;
    // Declared after random because members are built in declaration order, and Headless's
    // constructor uses the random source it is given.
    Headless window{random};
};

// Splits on any run of whitespace, so spaces and tabs between words do not count.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The longest line a script may have; anything longer is no script this driver wrote.
constexpr std::size_t MaxLineBytes = 1 << 20;

// Reads one line without its end into `line`; false at the end of input. A line longer than
// the limit is read no further than that.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    // Reads straight from the stream buffer, one byte at a time. A last line with no newline still
    // counts, while input that ends right after a newline gives false. Exactly MaxLineBytes bytes
    // followed by a newline is accepted, because the newline is checked before the size.
    line.clear();
    tooLong = false;
    std::streambuf& buffer = *in.rdbuf();
    for (;;) {
        const auto ch = buffer.sbumpc();
        if (ch == std::char_traits<char>::eof())
            return !line.empty();
        if (ch == '\n')
            return true;
        // The byte that goes past the limit is taken from the input and dropped; RunSim stops at
        // this line anyway.
        if (line.size() == MaxLineBytes) {
            tooLong = true;
            return true;
        }
        line += static_cast<char>(ch);
    }
}

// Control bytes of the input, shown in a message as \xNN so they cannot act on the terminal
// that shows it; a backslash doubles so the escapes stay unambiguous.
std::string Escaped(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // DEL (0x7f) is escaped as well as the bytes below 0x20.
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xf];
        } else if (ch == '\\') {
            out += "\\\\";
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

// Returns 0 once the input ends and 2 at the first failing line. number counts every line read,
// blank and comment lines included, so the line in a message matches its place in the script.
int RunSim(std::istream& in, std::ostream& out, std::ostream& err) {
    int64_t number = 0;
    // Output is flushed before the message, so everything a dump wrote earlier appears ahead of
    // it.
    const auto fail = [&](std::string_view message) {
        out.flush();
        err << "kalvera-sim: line " << number << ": " << Escaped(message) << '\n';
        return 2;
    };
    try {
        Sim sim;
        std::string line;
        bool tooLong = false;
        while (ReadLine(in, line, tooLong)) {
            ++number;
            if (tooLong)
                return fail("line too long");
            // Drops the carriage return of a CRLF line ending, so scripts saved with Windows line
            // ends read the same.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::vector<std::string> words = Words(line);
            // Only a first word that starts with '#' makes a comment; a '#' later in a line is
            // taken as an argument.
            if (words.empty() || words[0][0] == '#')
                continue;
            try {
                // Only ScriptError is turned into a line message here; any other exception apart
                // from bad_alloc leaves RunSim.
                sim.Run(words, out);
            } catch (const ScriptError& e) {
                return fail(e.what());
            }
        }
    } catch (const std::bad_alloc&) {
        out.flush();
        err << "kalvera-sim: out of memory\n";
        return 2;
    }
    out.flush();
    return 0;
}

} // namespace kalvera
