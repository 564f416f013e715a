#include "FixedDialog.h"

#include "ui/DialogFont.h"

#include <QScreen>

namespace kalvera {

FixedDialog::FixedDialog(QWidget* parent, const QString& caption, QSize client) : QDialog(parent) {
    setWindowTitle(caption);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(client);
    setFont(DialogFont());
}

void FixedDialog::showEvent(QShowEvent* event) {
    // The screen the main window is on; QDialog itself would centre over the parent.
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* screen = anchor->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace kalvera
