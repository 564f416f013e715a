#include "Session.h"

#include "Player.h"

#include "game/FormKeyDown.h"
#include "game/Pieces.h"
#include "game/StatusText.h"
#include "game/ViewCells.h"

#include <algorithm>
#include <string_view>

namespace kalvera::soak {
namespace {

struct Key {
    int32_t Code;
    std::string_view Name; // as kalvera-sim names it
    int32_t Weight;        // how often a random command presses it
};
// Key code 0 stands for every key the window does not act on.
constexpr std::array<Key, 12> Keys{{
    {KeyEnter, "enter", 4},
    {KeyShift, "shift", 8},
    {KeyCtrl, "ctrl", 8},
    {KeyEsc, "esc", 2},
    {KeySpace, "space", 8},
    {KeyLeft, "left", 14},
    {KeyUp, "up", 14},
    {KeyRight, "right", 14},
    {KeyDown, "down", 14},
    {KeyF2, "f2", 1},
    {KeyF3, "f3", 2},
    {0, "other", 2},
}};

struct Setting {
    std::string_view Name;
    SettingRange Range;
};
constexpr std::array<Setting, 6> Settings{{
    {"Method", MethodRange},
    {"Growth", GrowthRange},
    {"lvls", lvlsRange},
    {"nextlevel", nextlevelRange},
    {"pieces", piecesRange},
    {"stb", stbRange},
}};

int32_t SettingValue(const PlainSettings& s, std::size_t index) {
    const int32_t values[] = {s.MethodValue,    s.GrowthValue, s.lvlsValue,
                              s.nextlevelValue, s.piecesValue, s.stbValue};
    return values[index];
}

void SetSetting(PlainSettings& s, std::size_t index, int32_t value) {
    switch (index) {
    case 0:
        s.MethodValue = value;
        break;
    case 1:
        s.GrowthValue = value != 0;
        break;
    case 2:
        s.lvlsValue = value;
        break;
    case 3:
        s.nextlevelValue = value != 0;
        break;
    case 4:
        s.piecesValue = value;
        break;
    default:
        s.stbValue = value;
        break;
    }
}

} // namespace

int32_t SoakRandom::Random(int32_t n) {
    const int32_t v = std::uniform_int_distribution<int32_t>(0, n - 1)(engine);
    Drawn.push_back(v);
    return v;
}

void SoakWindow::Repaint() {
    const ViewCells view = ComposeView(*state);
    for (const uint8_t code : view) {
        if (!ViewCode(code) && Broken.empty())
            Broken = "the view shows code " + std::to_string(code);
    }
    if (state->Running && !state->Paused) {
        const uint8_t pivot =
            view[static_cast<std::size_t>(state->PieceX * BoardRows + state->PieceY)];
        if (pivot != state->PieceType + 34 && Broken.empty())
            Broken = "the view does not show the falling piece at its pivot";
    }
}

void SoakWindow::RefreshStatus() {
    status = StatusText(*state, settings.stb());
}

void SoakWindow::EnterHighScore() {
    GameOvers += 1;
    for (int32_t i = 0; i < 7; ++i) {
        if (state->Board.GetCell(state->ViewColumn + 2 + i, 0) != 105 + i && Broken.empty())
            Broken = "game over without its caption in the top row";
    }
    if (state->Running && Broken.empty())
        Broken = "game over with the game still running";
    if (!Qualifies(table, state->Score))
        return;
    HighScoreEntry entry;
    SetEntryName(entry, "soak");
    entry.score = state->Score;
    entry.width = state->Width;
    entry.level = state->Level;
    entry.lines = state->Lines;
    entry.pieces = state->PieceCount;
    InsertHighScore(table, entry);
    for (std::size_t i = 1; i < HighScoreCount; ++i) {
        if (table.Entries[i - 1].score < table.Entries[i].score && Broken.empty())
            Broken = "the high-score table is out of order";
    }
}

Session::Session(uint64_t seed)
    : choose(seed), random(seed ^ 0x9E3779B97F4A7C15u), window(settings),
      game(random, settings, window) {
    window.Show(game.State);
}

int32_t Session::Uniform(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(choose);
}

bool Session::Chance(double p) {
    return std::bernoulli_distribution(p)(choose);
}

void Session::PushTicks(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        pending.push_back({Command::Kind::Tick});
}

void Session::PushKey(int32_t code, int32_t times) {
    for (int32_t i = 0; i < times; ++i)
        pending.push_back({Command::Kind::Key, code});
}

Command Session::RandomSetting() {
    const auto index = static_cast<int32_t>(Uniform(0, Settings.size() - 1));
    const SettingRange& range = Settings[static_cast<std::size_t>(index)].Range;
    // The bounds come up often: they are where ranges go wrong.
    const int32_t pick = Uniform(0, 4);
    const int32_t value = pick == 0   ? range.Minimum
                          : pick == 1 ? range.Maximum
                                      : Uniform(range.Minimum, range.Maximum);
    return {Command::Kind::Set, index, value};
}

void Session::Plan() {
    planned = false;
    if (style == Style::Player && game.State.PieceCount > pieceLimit)
        style = Style::Chaos; // let the long game end
    if (style == Style::Chaos || Chance(0.02))
        PlanChaos();
    else
        PlanPlayer();
}

void Session::PlanChaos() {
    const int32_t roll = Uniform(0, 99);
    if (roll < 45) {
        int32_t total = 0;
        for (const Key& key : Keys)
            total += key.Weight;
        int32_t pick = Uniform(0, total - 1);
        for (const Key& key : Keys) {
            if (pick < key.Weight) {
                PushKey(key.Code == 0 ? Uniform(0, 255) : key.Code);
                break;
            }
            pick -= key.Weight;
        }
    } else if (roll < 88) {
        const int32_t scale = Uniform(0, 9);
        PushTicks(scale < 5 ? Uniform(1, 10) : scale < 9 ? Uniform(10, 100) : Uniform(100, 1000));
    } else if (roll < 98) {
        pending.push_back(RandomSetting());
    } else {
        pending.push_back({Command::Kind::Menu, Chance(0.3) ? 0 : 1});
    }
}

void Session::PlanPlayer() {
    const GameState& s = game.State;
    if (s.Paused) {
        // Look around the cylinder now and then before going on.
        if (Chance(0.5))
            PushKey(Chance(0.5) ? KeyLeft : KeyRight, Uniform(1, 3));
        PushKey(KeyEnter);
        return;
    }
    if (!s.Running) {
        if (Chance(0.3))
            PushKey(Chance(0.5) ? KeyLeft : KeyRight, Uniform(1, s.Width));
        if (Chance(0.01)) {
            pending.push_back(RandomSetting());
            return;
        }
        const int32_t how = Uniform(0, 2);
        if (how == 2)
            pending.push_back({Command::Kind::Menu, 0});
        else
            PushKey(how == 0 ? KeySpace : KeyF2);
        return;
    }
    if (Chance(0.005)) {
        pending.push_back(RandomSetting());
        return;
    }
    PlanPlacement();
}

void Session::PlanPlacement() {
    const GameState& s = game.State;
    const std::optional<Placement> target = BestPlacement(s);
    if (!target) {
        PushKey(KeyCtrl);
        return;
    }
    // Gravity keeps working between the keys now and then.
    const auto then = [this](int32_t code) {
        PushKey(code);
        if (Chance(0.2))
            PushTicks(Uniform(1, 3));
    };
    const int32_t turns = RotationCount[static_cast<std::size_t>(s.PieceType)];
    const int32_t upPresses = turns == 0 ? 0 : (target->Rotation - s.Rotation + turns) % turns;
    for (int32_t i = 0; i < upPresses; ++i)
        then(KeyUp);
    // The shorter way round the cylinder.
    int32_t shift = WrapColumn(target->Column - (s.ViewColumn + s.PieceX), s.Width);
    if (shift > s.Width / 2)
        shift -= s.Width;
    for (int32_t i = 0; i < std::abs(shift); ++i)
        then(shift > 0 ? KeyRight : KeyLeft);
    if (Chance(0.05)) {
        // Down among the blocks, paused, the view turned: the hidden piece must stay put.
        PushKey(KeyShift);
        PushKey(KeyEnter);
        PushKey(Chance(0.5) ? KeyLeft : KeyRight, Uniform(1, 4));
        PushKey(KeyEnter);
    }
    const int32_t finish = Uniform(0, 9);
    if (finish < 4)
        PushKey(KeyCtrl);
    else if (finish < 7)
        PushKey(KeySpace);
    else if (finish < 8) {
        PushKey(KeyShift);
        PushTicks(FallDelay[static_cast<std::size_t>(s.Level)] + 1);
    } else {
        PushKey(KeyDown, BoardRows + 1);
    }
    planned = true;
    plannedPiece = s.PieceCount;
    plannedGame = figures.Games;
}

bool Session::StartsNewGame(const Command& command) const {
    switch (command.kind) {
    case Command::Kind::Key:
        return command.a == KeyF2 ||
               (command.a == KeySpace && !game.InPlay() && !game.State.Paused);
    case Command::Kind::Menu:
        return command.a == 0;
    default:
        return false;
    }
}

void Session::Run(const Command& command) {
    switch (command.kind) {
    case Command::Kind::Key:
        // Esc and F3 open windows the rules never see; every key repaints and refreshes.
        FormKeyDown(game, command.a);
        window.Repaint();
        window.RefreshStatus();
        break;
    case Command::Kind::Tick:
        game.Tick();
        break;
    case Command::Kind::Set:
        SetSetting(settings, static_cast<std::size_t>(command.a), command.b);
        break;
    case Command::Kind::Menu:
        if (command.a == 0)
            game.NewGame();
        else
            game.TogglePause();
        break;
    }
}

std::string Session::Line(const Command& command) const {
    switch (command.kind) {
    case Command::Kind::Key: {
        std::string_view name = "other";
        for (const Key& key : Keys)
            if (key.Code == command.a && key.Code != 0)
                name = key.Name;
        return "key " + std::string(name);
    }
    case Command::Kind::Tick:
        return "tick";
    case Command::Kind::Set:
        return "set " + std::string(Settings[static_cast<std::size_t>(command.a)].Name) + " " +
               std::to_string(command.b);
    case Command::Kind::Menu:
        return command.a == 0 ? "menu newgame" : "menu pause";
    }
    return {};
}

std::vector<std::string> Session::SettingLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < Settings.size(); ++i)
        lines.push_back("set " + std::string(Settings[i].Name) + " " +
                        std::to_string(SettingValue(settings, i)));
    return lines;
}

void Session::Count(bool newGame, int32_t piecesBefore) {
    const GameState& s = game.State;
    figures.Commands += 1;
    figures.GameOvers = window.GameOvers;
    figures.Pieces += newGame ? s.PieceCount : s.PieceCount - piecesBefore;
    figures.WidestBoard = std::max(figures.WidestBoard, s.Width);
    figures.HighestLevel = std::max(figures.HighestLevel, s.Level);
    figures.MostLines = std::max(figures.MostLines, s.Lines);
    figures.TopScore = std::max(figures.TopScore, s.Score);
}

std::string Session::Step() {
    const bool stale = game.State.PieceCount != plannedPiece || figures.Games != plannedGame;
    if (planned && stale)
        pending.clear();
    if (pending.empty())
        Plan();
    const Command command = pending.front();
    pending.pop_front();

    const bool newGame = StartsNewGame(command);
    if (newGame) {
        figures.Games += 1;
        style = Chance(0.6) ? Style::Player : Style::Chaos;
        pieceLimit = Uniform(50, 3000);
        script.Restart(SettingLines());
    }
    const int32_t piecesBefore = game.State.PieceCount;
    random.Drawn.clear();
    Run(command);
    lastLine = Line(command);
    script.Add(lastLine, random.Drawn);
    Count(newGame, piecesBefore);

    if (!window.Broken.empty())
        return window.Broken;
    return check.Check(game.State, newGame);
}

} // namespace kalvera::soak
