// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A front end that writes down every call the core makes, and closes the dialogs the way a
// test scripts it: at once from inside the call (as a modal dialog does) or later.

#include "core/Thoofd.h"
#include "game/KeyTable.h"
#include "game/TestSupport.h"
#include "scores/FakeStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvera::test {

// The name dialog's answer: the button and the edit box's text.
struct NameAnswer {
    bool Ok;
    std::string Name;
};

class RecordingFrontend : public Frontend {
public:
    Thoofd* Core = nullptr;
    // Calls in order: "paint", "status <text>", "menu origin" / "menu pointer", "settings",
    // "ask <score> <name>", "table <selected>", "timer on" / "timer off", "close".
    std::vector<std::string> Calls;
    ViewCells Painted{};
    HighScoreRows Rows{};
    std::vector<SetsValue> Settings; // the settings dialog's controls, as last shown
    // The words, apart from the calls above: every announcement in order, and the view's
    // descriptions as they were sent.
    std::vector<std::string> Said;
    std::vector<std::string> Described;

    // Modal answers, taken one per dialog shown; none left means the dialog stays up.
    std::vector<NameAnswer> Names;
    bool CloseSettings = true;
    bool CloseTable = true;

    void PaintView(const ViewCells& view) override {
        Painted = view;
        Calls.push_back("paint");
    }
    void UpdateStatus(const std::string& text) override { Calls.push_back("status " + text); }
    void OpenMenu(MenuPlace place) override {
        Calls.push_back(place == MenuPlace::ClientOrigin ? "menu origin" : "menu pointer");
    }
    void ShowSettings(const SetsControls& controls) override {
        Calls.push_back("settings");
        Settings = ValuesOf(controls);
        if (CloseSettings)
            Core->SettingsClosed(Settings);
    }
    void AskName(int32_t score, const std::string& name) override {
        Calls.push_back("ask " + std::to_string(score) + " " + name);
        if (Names.empty())
            return;
        const NameAnswer answer = Names.front();
        Names.erase(Names.begin());
        Core->NameEntered(answer.Ok, answer.Name);
    }
    void ShowHighScores(const HighScoreRows& rows, int32_t selected) override {
        Rows = rows;
        Calls.push_back("table " + std::to_string(selected));
        if (CloseTable)
            Core->HighScoresClosed();
    }
    void SetTimer(bool running) override { Calls.push_back(running ? "timer on" : "timer off"); }
    void CloseWindow() override { Calls.push_back("close"); }
    void DescribeView(const std::string& text) override { Described.push_back(text); }
    void Announce(const std::string& text) override { Said.push_back(text); }

    // The control named `name` of the settings dialog as last shown.
    SetsValue& Shown(std::string_view name) {
        return Settings.at(ControlIndex(setsControls, name));
    }

    // The calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }
};

// The core with scripted chance that deals only O pieces on an all-empty board, a fake store,
// and a window that is active from the start.
// A rig given `shared` uses that store, as a second copy of the game beside another would.
struct CoreRig {
    ScriptedRandom Random;
    FakeStore OwnStore;
    FakeStore& Store;
    RecordingFrontend Front;
    Thoofd Core{Random, Store, Front};

    // The timer's clock, stepped a period per tick.
    int64_t Now = 0;

    explicit CoreRig(FakeStore* shared = nullptr) : Store(shared ? *shared : OwnStore) {
        Front.Core = &Core;
        Random.PushRepeated(6, 100000);
    }

    void Start() {
        Core.FormCreate();
        Core.ActivationChanged(true);
        Core.FormKeyDown(KeySpace);
        Front.Take();
    }

    // One timer event a period after the last; returns the ticks it ran.
    int32_t Tick(bool active = true) {
        Now += TickPeriod;
        return Core.Timer1Timer(Now, active);
    }

    // Ctrl-drops O pieces into the middle until the game ends: with nothing cleared, the
    // seventh no longer leaves room for the eighth, at a score of 66 before the last drop's 11.
    void PlayToTheEnd() {
        while (Core.State().Running)
            Core.FormKeyDown(KeyCtrl);
    }
};

} // namespace kalvera::test
