// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Touch.h"
#include "RecordingFrontend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace kalvera::test {
namespace {

using Keys = std::vector<int32_t>;

// A stroke's points, the first where the finger came down and the last where it left, in a
// unit where a column is 20 wide.
using Points = std::vector<std::pair<double, double>>;
constexpr double Column = 20;

Keys Replay(const Points& points) {
    TouchStroke stroke(points.front().first, points.front().second, Column);
    Keys keys;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Keys due = stroke.Move(points[i].first, points[i].second);
        keys.insert(keys.end(), due.begin(), due.end());
    }
    const Keys due = stroke.End(points.back().first, points.back().second);
    keys.insert(keys.end(), due.begin(), due.end());
    return keys;
}

TEST(TouchStroke, TapsTurnSwipesMoveByColumnsAndDownDrops) {
    struct Case {
        const char* What;
        Points Stroke;
        Keys Expected;
    };
    const Case cases[] = {
        {"a tap", {{0, 0}, {0, 0}}, {KeyUp}},
        {"a tap that trembles", {{0, 0}, {5, -4}, {3, 6}}, {KeyUp}},
        {"under a column right", {{0, 0}, {19, 2}}, {}},
        {"a column right", {{0, 0}, {21, 2}}, {KeyRight}},
        {"two and a half columns right, as it goes",
         {{0, 0}, {25, 3}, {45, 3}, {50, 4}},
         {KeyRight, KeyRight}},
        {"three left, then one back",
         {{0, 0}, {-61, 0}, {-45, 0}},
         {KeyLeft, KeyLeft, KeyLeft, KeyRight}},
        {"down two columns' height", {{0, 0}, {3, 41}}, {KeyCtrl}},
        {"down once, however far", {{0, 0}, {0, 45}, {0, 90}, {0, 200}}, {KeyCtrl}},
        {"down, then sideways: no moves", {{0, 0}, {2, 30}, {60, 35}}, {}},
        {"down less than two columns", {{0, 0}, {0, 35}}, {}},
        {"up", {{0, 0}, {0, -60}}, {}},
        {"sideways, then down: no drop", {{0, 0}, {25, 0}, {25, 60}}, {KeyRight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Replay(c.Stroke), c.Expected);
    }
}

// What shows of a command's effect: the game's state, the view, the chance drawn and every call
// to the front end.
std::string Effect(CoreRig& rig) {
    const GameState& s = rig.Core.State();
    std::string effect = std::to_string(s.Running) + std::to_string(s.Paused) + " " +
                         std::to_string(s.ViewColumn) + "," + std::to_string(s.PieceX) + "," +
                         std::to_string(s.PieceY) + "," + std::to_string(s.Rotation) + " " +
                         std::to_string(s.Score) + " " + std::to_string(rig.Random.Draws) + " ";
    for (const uint8_t cell : rig.Core.View())
        effect += static_cast<char>('0' + cell % 64);
    for (const std::string& call : rig.Front.Take())
        effect += "; " + call;
    return effect;
}

enum class State { Running, Paused, Over, Dialog };

void Enter(CoreRig& rig, State state) {
    // Pieces of the first type, which looks different turned.
    rig.Random.Queue.clear();
    rig.Random.PushRepeated(0, 100000);
    rig.Start();
    if (state == State::Paused)
        rig.Core.FormKeyDown(KeyEnter);
    if (state == State::Over) {
        rig.Front.Names = {{false, ""}}; // the name dialog cancelled: no table follows
        rig.PlayToTheEnd();
    }
    if (state == State::Dialog) {
        rig.Front.CloseSettings = false;
        rig.Core.FormKeyDown(KeyF3);
    }
    rig.Front.Take();
}

KeyCode ButtonKey(std::string_view name) {
    return std::find_if(TouchButtons.begin(), TouchButtons.end(),
                        [&](const TouchButton& b) { return b.Name == name; })
        ->Key;
}

// Each button and gesture in each state does what its keys do there, and nothing where they
// do nothing.
TEST(TouchCommands, DoWhatTheirKeysDoInEveryState) {
    struct Case {
        const char* Button; // or the gesture's stroke
        Points Stroke;
        Keys SameAs;
        // Whether it acts: running, paused, over, with a dialog up.
        std::array<bool, 4> Acts;
    };
    const Case cases[] = {
        // After a game the arrows still turn the view around the cylinder.
        {"left", {}, {KeyLeft}, {true, false, true, false}},
        {"right", {}, {KeyRight}, {true, false, true, false}},
        {"turn", {}, {KeyUp}, {true, false, false, false}},
        {"down", {}, {KeyDown}, {true, false, false, false}},
        {"drop", {}, {KeyCtrl}, {true, false, false, false}},
        // After a game Enter still flips the pause flag, as its key does.
        {"pause", {}, {KeyEnter}, {true, true, true, false}},
        {"newgame", {}, {KeyF2}, {true, true, true, false}},
        {"menu", {}, {KeyEsc}, {true, true, true, false}},
        {nullptr, {{0, 0}, {1, 1}}, {KeyUp}, {true, false, false, false}},
        {nullptr, {{0, 0}, {-45, 2}}, {KeyLeft, KeyLeft}, {true, false, true, false}},
        {nullptr, {{0, 0}, {0, 50}}, {KeyCtrl}, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        for (const State state : {State::Running, State::Paused, State::Over, State::Dialog}) {
            SCOPED_TRACE(std::string(c.Button ? c.Button : "gesture") + " in state " +
                         std::to_string(static_cast<int>(state)));
            CoreRig touched;
            CoreRig keyed;
            CoreRig untouched; // a key the window does not know: it only repaints
            for (CoreRig* rig : {&touched, &keyed, &untouched})
                Enter(*rig, state);
            for (const int32_t key : c.Button ? Keys{ButtonKey(c.Button)} : Replay(c.Stroke))
                touched.Core.FormKeyDown(key);
            for (const int32_t key : c.SameAs)
                keyed.Core.FormKeyDown(key);
            for (std::size_t i = 0; i < c.SameAs.size(); ++i)
                untouched.Core.FormKeyDown(0);
            const std::string effect = Effect(touched);
            EXPECT_EQ(effect, Effect(keyed));
            EXPECT_EQ(effect != Effect(untouched), c.Acts[static_cast<std::size_t>(state)]);
        }
    }
}

} // namespace
} // namespace kalvera::test
