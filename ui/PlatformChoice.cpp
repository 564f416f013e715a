// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformChoice.h"

#include <cstdlib>
#include <cstring>

#include <wayland-client.h>

namespace kalvera {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

// Asked of the compositor itself, as Qt would find it: Qt's Wayland plugin cannot be asked
// before it has opened, and an opened platform cannot be swapped for another.
Compositor AskCompositor() {
    // Without these libwayland has no socket to try, and says so on stderr.
    if (!Set("WAYLAND_DISPLAY") && !(Set("XDG_RUNTIME_DIR") && Set("XDG_SESSION_TYPE") &&
                                     std::strcmp(std::getenv("XDG_SESSION_TYPE"), "wayland") == 0))
        return Compositor::None;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return Compositor::None;
    bool frames = false;
    static constexpr wl_registry_listener Listener{Global, GlobalRemove};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &Listener, &frames);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return Compositor::None;
    return frames ? Compositor::DrawsFrames : Compositor::LeavesFrames;
}

} // namespace

const char* PlatformFor(const PlatformFacts& facts) {
    if (facts.PlayerChose || !facts.X11Display || facts.Wayland != Compositor::LeavesFrames)
        return nullptr;
    return "xcb;wayland";
}

PlatformFacts GatherPlatformFacts(int argc, char** argv) {
    PlatformFacts facts;
    facts.PlayerChose = Set("QT_QPA_PLATFORM");
    // Qt takes its options with one dash or two.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            facts.PlayerChose = true;
    facts.X11Display = Set("DISPLAY");
    // Only asked when the answer could change the choice.
    if (!facts.PlayerChose && facts.X11Display)
        facts.Wayland = AskCompositor();
    return facts;
}

void ChoosePlatform(int argc, char** argv) {
    if (const char* platform = PlatformFor(GatherPlatformFacts(argc, argv)))
        setenv("QT_QPA_PLATFORM", platform, 1);
}

} // namespace kalvera
