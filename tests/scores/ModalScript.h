// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kalvera::test {

// Answers the modal dialogs as they come up, one answer each in order, and notes which came up
// (by object name). A dialog without an answer, or one that stays up after its answer, is
// rejected and counts as a failure, so no test ever hangs in exec().
class ModalScript {
public:
    using Answer = std::function<void(QDialog&)>;

    explicit ModalScript(std::vector<Answer> answers) : answers(answers.begin(), answers.end()) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(5);
    }

    std::vector<std::string> Shown;

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            current = nullptr;
            return;
        }
        if (dialog == current) {
            if (since.elapsed() > 2000) {
                ADD_FAILURE() << dialog->objectName().toStdString() << " stayed up";
                dialog->reject();
            }
            return;
        }
        current = dialog;
        since.start();
        Shown.push_back(dialog->objectName().toStdString());
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << Shown.back();
            dialog->reject();
            return;
        }
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        answer(*dialog);
        if (!dialog->isVisible()) {
            current = nullptr; // the same dialog may come up again
        }
    }

    std::deque<Answer> answers;
    QTimer timer;
    QDialog* current = nullptr;
    QElapsedTimer since;
};

} // namespace kalvera::test
