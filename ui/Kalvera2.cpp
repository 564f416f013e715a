// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kalvera2.h"

#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kalvera {

namespace {

// The layout's control of that name.
const Control& Find(const char* name) {
    // Linear search comparing the names' text, not their pointers.
    for (const Control& c : setsControls)
        if (std::string_view(c.Name) == name)
            return c;
    // An unknown name falls back to the layout's first control.
    return setsControls[0];
}

// Takes the object name and geometry from the layout's entry and returns the widget, so creating
// and placing it fit in one expression.
template <typename T> T* Place(T* widget, const char* name) {
    const Control& c = Find(name);
    widget->setObjectName(QString::fromLatin1(c.Name));
    widget->setGeometry(c.Left, c.Top, c.Width, c.Height);
    return widget;
}

// Converts a sequence of C strings to Latin-1 items for a radio group.
QStringList Items(const auto& texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

Tsets::Tsets(QWidget* parent) : FixedDialog(parent, setsDialog, false) {
    // Created in tab order, which makes it the focus chain.
    Button1 = Place(new QPushButton("Ok", this), "Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Method = Place(new RadioGroup("Method", Items(MethodItems), this), "Method");
    Growth = Place(new QCheckBox("Growth", this), "Growth");
    lvls = Place(new SpinEdit(lvlsRange, this), "lvls");
    nextlevel = Place(new QCheckBox("Next level", this), "nextlevel");
    pieces = Place(new SpinEdit(piecesRange, this), "pieces");
    stb = Place(new RadioGroup("Statusbar", Items(stbItems), this), "stb");
    // Labels come from the layout alone: placed by their left and top, then sized to their text.
    for (const Control& c : setsControls) {
        if (c.Kind != ControlKind::Label)
            continue;
        auto* label = new QLabel(QString::fromLatin1(c.Text), this);
        label->setObjectName(QString::fromLatin1(c.Name));
        label->move(c.Left, c.Top);
        label->adjustSize();
    }
    // The controls start from a default-constructed SetsState.
    Load(SetsState());
}

void Tsets::Load(const SetsState& state) {
    Method->SetItemIndex(state.MethodIndex);
    Growth->setChecked(state.GrowthChecked);
    lvls->SetText(state.lvlsText);
    nextlevel->setChecked(state.nextlevelChecked);
    pieces->SetText(state.piecesText);
    stb->SetItemIndex(state.stbIndex);
}

// Reads the controls back into a SetsState; the two spin edits are stored as their text.
SetsState Tsets::State() const {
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
