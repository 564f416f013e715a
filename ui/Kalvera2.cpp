#include "Kalvera2.h"

#include "DialogFont.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kalvera {

namespace {

constexpr int ClientWidth = 305;
constexpr int ClientHeight = 152;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QString& text, bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

SpinEdit* AddSpinEdit(QWidget* parent, const char* name, const SettingRange& range) {
    auto* edit = new SpinEdit(range.Minimum, range.Maximum, range.Default, parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

Tsets::Tsets(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("sets");
    setWindowTitle("Settings");
    setFont(DialogFont());
    setFixedSize(ClientWidth, ClientHeight);

    // Created in tab order, which makes it the focus chain.
    Button1 = new QPushButton("Ok", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(264, 120, 33, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    MethodGroup = new RadioGroup("Method", {"Traditional", "Rectangles"}, this);
    MethodGroup->setObjectName("Method");
    MethodGroup->setGeometry(8, 8, 97, 49);
    MethodGroup->SetItemIndex(MethodRange.Default);

    GrowthBox = AddCheckBox(this, "Growth", "Growth", GrowthRange.Default != 0);
    GrowthBox->setGeometry(8, 64, 57, 17);

    lvlsEdit = AddSpinEdit(this, "lvls", lvlsRange);
    lvlsEdit->setGeometry(48, 80, 57, 22);

    nextlevelBox = AddCheckBox(this, "nextlevel", "Next level", nextlevelRange.Default != 0);
    nextlevelBox->setGeometry(8, 104, 73, 17);

    piecesEdit = AddSpinEdit(this, "pieces", piecesRange);
    piecesEdit->setGeometry(48, 120, 57, 22);

    stbGroup = new RadioGroup(
        "Statusbar", {"\"Status: Lines: Width:\"", "\"[score,level,lines,width,pieces]\""}, this);
    stbGroup->setObjectName("stb");
    stbGroup->setGeometry(112, 8, 185, 49);
    stbGroup->SetItemIndex(stbRange.Default);

    AddLabel(this, "Label1", "Every", 16, 84);
    AddLabel(this, "Label2", "levels", 112, 84);
    AddLabel(this, "Label4", "Every", 16, 124);
    AddLabel(this, "Label3", "pieces", 112, 124);
}

int32_t Tsets::Method() const {
    return MethodGroup->ItemIndex();
}
bool Tsets::Growth() const {
    return GrowthBox->isChecked();
}
int32_t Tsets::lvls() const {
    return lvlsEdit->Value();
}
bool Tsets::nextlevel() const {
    return nextlevelBox->isChecked();
}
int32_t Tsets::pieces() const {
    return piecesEdit->Value();
}
int32_t Tsets::stb() const {
    return stbGroup->ItemIndex();
}

void Tsets::setVisible(bool visible) {
    if (visible) {
        CenterOnScreen();
    }
    QDialog::setVisible(visible);
}

void Tsets::CenterOnScreen() {
    // The client area is centred: the frame's size is not known before the first showing.
    const QScreen* target = parentWidget() ? parentWidget()->screen() : screen();
    QRect client(QPoint(), size());
    client.moveCenter(target->geometry().center());
    setGeometry(client);
}

} // namespace kalvera
