#include "Commands.h"

namespace kalvera::soak {
namespace {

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

bool StartsNewGame(const Command& command, const Game& game) {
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

void Run(const Command& command, Game& game, PlainSettings& settings, GameWindow& window) {
    switch (command.kind) {
    case Command::Kind::Key:
        // Esc and F3 open windows the rules never see; every key repaints and refreshes.
        FormKeyDown(game, command.a);
        window.PaintView();
        window.UpdateStatus();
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

std::string ScriptLine(const Command& command) {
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

std::vector<std::string> SettingLines(const PlainSettings& settings) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < Settings.size(); ++i)
        lines.push_back("set " + std::string(Settings[i].Name) + " " +
                        std::to_string(SettingValue(settings, i)));
    return lines;
}

} // namespace kalvera::soak
