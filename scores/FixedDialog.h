#pragma once

#include <QDialog>

namespace kalvera {

// A dialog with a fixed client size and border, the dialogs' font, and its place in the middle
// of the screen whenever it is shown.
class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(QWidget* parent, const QString& caption, QSize client);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kalvera
