// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Defines the property ids of oleacc.h here, which MinGW's import libraries lack.
#include <initguid.h>

#include "Annotation.h"

#include <oleacc.h>

namespace kalvera {

namespace {

// The service's interface id, which MinGW declares without defining.
constexpr GUID PropServicesId{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// UI Automation's LiveSetting property, which the annotation service takes by its id from
// Windows 8 on, and its value Polite; MinGW's headers have neither.
constexpr GUID LiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;
constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

} // namespace

Annotation::Annotation() {
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                PropServicesId, reinterpret_cast<void**>(&services))))
        services = nullptr;
}

Annotation::~Annotation() {
    if (services)
        services->Release();
    if (comStarted)
        CoUninitialize();
}

void Annotation::SetRole(HWND window, long role) {
    if (!services)
        return;
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = role;
    services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE,
                          value);
}

void Annotation::SetDescription(HWND window, const std::wstring& text) {
    if (services)
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_DESCRIPTION, text.c_str());
}

void Annotation::MakeLiveRegion(HWND window) {
    if (!services)
        return;
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = Polite;
    services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          LiveSettingProperty, value);
}

void Annotation::Say(HWND window, const std::wstring& text) {
    // The text change raises the name change for readers that follow names; the live region's
    // event is the one screen readers speak unasked.
    SetWindowTextW(window, text.c_str());
    NotifyWinEvent(LiveRegionChanged, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace kalvera
