#pragma once

#include "game/GameSettings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kalvera {

class RadioGroup;
class SpinEdit;

// The settings dialog. Its controls are the settings themselves: the rules read them through
// GameSettings at the moment they need a value, so whatever the controls hold is in force.
// Shown modally; there is no Cancel, and closing it by the close box keeps the controls as
// they are.
class Tsets final : public QDialog, public GameSettings {
    Q_OBJECT

public:
    explicit Tsets(QWidget* parent = nullptr);

    int32_t Method() const override;
    bool Growth() const override;
    int32_t lvls() const override;
    bool nextlevel() const override;
    int32_t pieces() const override;
    int32_t stb() const override;

    void setVisible(bool visible) override;

private:
    void CenterOnScreen();

    // The controls, in tab order; each carries its name as object name.
    QPushButton* Button1 = nullptr;
    RadioGroup* MethodGroup = nullptr;
    QCheckBox* GrowthBox = nullptr;
    SpinEdit* lvlsEdit = nullptr;
    QCheckBox* nextlevelBox = nullptr;
    SpinEdit* piecesEdit = nullptr;
    RadioGroup* stbGroup = nullptr;
};

} // namespace kalvera
