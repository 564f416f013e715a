// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsDialog.h"

#include "widgets/LayoutControls.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QPushButton>

namespace kalvera {

namespace {

constexpr const Control& Button1Control = ControlNamed(setsControls, "Button1");
constexpr const Control& MethodControl = ControlNamed(setsControls, "Method");
constexpr const Control& GrowthControl = ControlNamed(setsControls, "Growth");
constexpr const Control& nextlevelControl = ControlNamed(setsControls, "nextlevel");
constexpr const Control& stbControl = ControlNamed(setsControls, "stb");

QStringList Items(const auto& texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

SetsDialog::SetsDialog(QWidget* parent) : FixedDialog(parent, setsDialog, false) {
    // Created in tab order, which makes it the focus chain.
    Button1 = Place(new QPushButton(ControlText(Button1Control), this), Button1Control);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Method =
        Place(new RadioGroup(ControlText(MethodControl), Items(MethodItems), this), MethodControl);
    Growth = Place(new QCheckBox(ControlText(GrowthControl), this), GrowthControl);
    lvls =
        Place(new SpinEdit(SettingNamed("lvls").Range, this), ControlNamed(setsControls, "lvls"));
    nextlevel = Place(new QCheckBox(ControlText(nextlevelControl), this), nextlevelControl);
    pieces = Place(new SpinEdit(SettingNamed("pieces").Range, this),
                   ControlNamed(setsControls, "pieces"));
    stb = Place(new RadioGroup(ControlText(stbControl), Items(stbItems), this), stbControl);
    for (const Control& c : setsControls)
        if (c.Kind == ControlKind::Label)
            PlaceLabel(this, c);
    Load(SetsState());
}

void SetsDialog::Load(const SetsState& state) {
    Method->SetItemIndex(state.MethodIndex);
    Growth->setChecked(state.GrowthChecked);
    lvls->SetText(state.lvlsText);
    nextlevel->setChecked(state.nextlevelChecked);
    pieces->SetText(state.piecesText);
    stb->SetItemIndex(state.stbIndex);
}

SetsState SetsDialog::State() const {
    SetsState state;
    state.MethodIndex = Method->ItemIndex();
    state.GrowthChecked = Growth->isChecked();
    state.lvlsText = lvls->Text();
    state.nextlevelChecked = nextlevel->isChecked();
    state.piecesText = pieces->Text();
    state.stbIndex = stb->ItemIndex();
    return state;
}

} // namespace kalvera
