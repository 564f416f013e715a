// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commands.h"

namespace kalvera::soak {

bool StartsNewGame(const Command& command, const GameState& game) {
    switch (command.kind) {
    case Command::Kind::Key:
        // F2 counts as a new game in any state, but Space only when no game is running and none is
        // paused, for example after game over.
        return command.a == KeyF2 || (command.a == KeySpace && !game.Running && !game.Paused);
    case Command::Kind::Menu:
        // Menu item 0 is the one Run maps to MenuItem::Newgame1; any other value is the pause
        // item.
        return command.a == 0;
    default:
        return false;
    }
}

void Run(const Command& command, Headless& window) {
    Thoofd& core = window.Core();
    switch (command.kind) {
    case Command::Kind::Key:
        core.FormKeyDown(command.a);
        break;
    case Command::Kind::Tick:
        window.Tick();
        break;
    case Command::Kind::Set:
        // `a` indexes SettingTable and `b` is the value given to that setting.
        window.Set(static_cast<std::size_t>(command.a), command.b);
        break;
    case Command::Kind::Menu:
        core.MenuClick(command.a == 0 ? MenuItem::Newgame1 : MenuItem::Pause1);
        break;
    }
}

std::string ScriptLine(const Command& command) {
    switch (command.kind) {
    case Command::Kind::Key: {
        std::string_view name = "other";
        // Codes absent from KeyNames, such as the random codes drawn for the key entry 0, print as
        // "other"; if a code is listed twice, the last match wins.
        for (const KeyName& key : KeyNames)
            if (key.Code == command.a)
                name = key.Name;
        return "key " + std::string(name);
    }
    case Command::Kind::Tick:
        return "tick";
    case Command::Kind::Set:
        // `a` must be a valid SettingTable index, which RandomSetting guarantees by drawing it
        // from the table's size.
        return "set " + std::string(SettingTable[static_cast<std::size_t>(command.a)].Name) + " " +
               std::to_string(command.b);
    case Command::Kind::Menu:
        return command.a == 0 ? "menu newgame" : "menu pause";
    }
    // Reached only when `kind` holds a value outside the four enumerators.
    return {};
}

std::vector<std::string> SettingLines(const GameSettings& settings) {
    std::vector<std::string> lines;
    // Emits one line per setting in table order, in the same "set NAME VALUE" form ScriptLine
    // uses, so a replay script can open with them.
    for (std::size_t i = 0; i < SettingTable.size(); ++i)
        lines.push_back("set " + std::string(SettingTable[i].Name) + " " +
                        std::to_string(settings.Value(i)));
    return lines;
}

} // namespace kalvera::soak
