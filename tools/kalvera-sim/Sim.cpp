#include "Sim.h"

#include "game/FormKeyDown.h"
#include "game/Game.h"
#include "game/StatusText.h"
#include "game/ViewCells.h"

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
    std::deque<int64_t> Queue;
    int64_t Draws = 0;

    int32_t Random(int32_t n) override {
        if (Queue.empty())
            throw ScriptError("random queue is empty");
        const int64_t v = Queue.front();
        Queue.pop_front();
        Draws += 1;
        return static_cast<int32_t>(v % n);
    }
};

class SimWindow final : public GameWindow {
public:
    SimWindow(const GameState& state, const GameSettings& settings)
        : state(state), settings(settings) {}

    std::string Status = InitialCaption;
    std::vector<int32_t> Offers;

    void PaintView() override {}
    void UpdateStatus() override { Status = StatusText(state, settings.stb()); }
    void EnterHighScore() override { Offers.push_back(state.Score); }

private:
    const GameState& state;
    const GameSettings& settings;
};

struct KeyName {
    std::string_view Name;
    int32_t Code;
};
constexpr KeyName KeyNames[] = {
    {"enter", KeyEnter}, {"shift", KeyShift}, {"ctrl", KeyCtrl}, {"esc", KeyEsc},
    {"space", KeySpace}, {"left", KeyLeft},   {"up", KeyUp},     {"right", KeyRight},
    {"down", KeyDown},   {"f2", KeyF2},       {"f3", KeyF3},     {"other", 0},
};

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

template <typename Range> void JsonArray(std::ostream& out, const Range& values) {
    out << '[';
    bool first = true;
    for (const auto v : values) {
        if (!first)
            out << ',';
        first = false;
        out << static_cast<int64_t>(v);
    }
    out << ']';
}

class Sim {
public:
    Sim() : window(game.State, settings) {}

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
    static void Arity(const std::vector<std::string>& w, size_t lo, size_t hi) {
        if (w.size() < lo || w.size() > hi)
            throw ScriptError("wrong number of arguments to " + w[0]);
    }

    void Random(const std::vector<std::string>& w) {
        Arity(w, 2, SIZE_MAX);
        std::vector<int64_t> values;
        for (size_t i = 1; i < w.size(); ++i)
            values.push_back(ParseInteger(w[i], 0, INT32_MAX));
        random.Queue.insert(random.Queue.end(), values.begin(), values.end());
    }

    void Key(const std::vector<std::string>& w) {
        Arity(w, 2, 2);
        for (const KeyName& k : KeyNames) {
            if (k.Name != w[1])
                continue;
            // The driver opens no menu or dialog; the window's own keys only refresh.
            FormKeyDown(game, k.Code);
            window.PaintView();
            window.UpdateStatus();
            return;
        }
        throw ScriptError("unknown key: " + w[1]);
    }

    void Tick(const std::vector<std::string>& w) {
        Arity(w, 1, 2);
        const int64_t n = w.size() == 2 ? ParseInteger(w[1], 0, INT32_MAX) : 1;
        for (int64_t i = 0; i < n; ++i)
            game.Tick();
    }

    void Set(const std::vector<std::string>& w) {
        Arity(w, 3, 3);
        const auto value = [&](const SettingRange& range) {
            return Clamp(static_cast<int32_t>(ParseClamped(w[2], INT32_MIN, INT32_MAX)), range);
        };
        const std::string& name = w[1];
        if (name == "Method")
            settings.MethodValue = value(MethodRange);
        else if (name == "Growth")
            settings.GrowthValue = value(GrowthRange) != 0;
        else if (name == "lvls")
            settings.lvlsValue = value(lvlsRange);
        else if (name == "pieces")
            settings.piecesValue = value(piecesRange);
        else if (name == "nextlevel")
            settings.nextlevelValue = value(nextlevelRange) != 0;
        else if (name == "stb")
            settings.stbValue = value(stbRange);
        else
            throw ScriptError("unknown setting: " + name);
    }

    void Menu(const std::vector<std::string>& w) {
        Arity(w, 2, 2);
        if (w[1] == "newgame")
            game.NewGame();
        else if (w[1] == "pause")
            game.TogglePause();
        else
            throw ScriptError("unknown menu item: " + w[1]);
    }

    void Dump(const std::vector<std::string>& w, std::ostream& out) {
        Arity(w, 1, 1);
        const GameState& s = game.State;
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
        JsonArray(out, ComposeView(s));
        out << ",\"Status\":" << JsonString(window.Status) << ",\"Offers\":";
        JsonArray(out, window.Offers);
        out << ",\"Draws\":" << random.Draws << "}\n";
    }

    QueuedRandom random;
    PlainSettings settings;
    Game game{random, settings, window};
    SimWindow window;
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace

int RunSim(std::istream& in, std::ostream& out, std::ostream& err) {
    Sim sim;
    std::string line;
    for (int64_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        try {
            sim.Run(words, out);
        } catch (const ScriptError& e) {
            out.flush();
            err << "kalvera-sim: line " << number << ": " << e.what() << '\n';
            return 2;
        }
    }
    out.flush();
    return 0;
}

} // namespace kalvera
