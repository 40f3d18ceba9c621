// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_box_catcher.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The interval at which an armed catcher looks for an open box; it repeats until Poll stops it.
constexpr int kPollMilliseconds = 10;

// Hidden labels and buttons are passed over, so the record holds only what a user could see.
CaughtBox Record(QWidget* box) {
    CaughtBox caught;
    caught.caption = box->windowTitle();
    caught.frame = box->geometry();
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        if (!label->pixmap().isNull()) caught.showsPicture = true;
        if (label->text().isEmpty()) continue;
        texts << label->text();
        // A label as wide as the widest so far replaces it, so the last of equals gives both width
        // and line count.
        if (label->width() < caught.textWidth) continue;
        caught.textWidth = label->width();
        // Height over line spacing, rounded: 45 pixels at 15 a line give 3.
        caught.textLines = qRound(double(label->contentsRect().height()) /
                                  label->fontMetrics().lineSpacing());
    }
    caught.text = texts.join(u'\n');
    for (const QPushButton* button : box->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        caught.buttons << button->text();
        if (button->isDefault()) caught.defaultButton = button->text();
    }
    if (const auto* messageBox = qobject_cast<QMessageBox*>(box)) caught.icon = messageBox->icon();
    return caught;
}

}  // namespace

ModalBoxCatcher::Action ModalBoxCatcher::PressKey(Qt::Key key) {
    return [key](QWidget* box) {
        // A real key press lands on the focused child, such as the default button.
        QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QTest::keyClick(target, key);
    };
}

ModalBoxCatcher::Action ModalBoxCatcher::CloseBox() {
    return [](QWidget* box) { box->close(); };
}

ModalBoxCatcher::ModalBoxCatcher(Action dismiss, std::function<void()> whileOpen)
    : dismiss_(std::move(dismiss)), whileOpen_(std::move(whileOpen)) {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::Poll);
    timer_.start(kPollMilliseconds);
}

void ModalBoxCatcher::Poll() {
    QWidget* active = QApplication::activeModalWidget();
    // A user answers a box once its button has the focus; on a slow machine the box shows
    // before it gets there.
    if (active == nullptr || active->focusWidget() == nullptr) return;
    // Stopped first, since the callbacks may run the event loop, where another Poll would record
    // and dismiss again.
    timer_.stop();
    // Recorded before `whileOpen_`, which can therefore read box() already.
    box_ = Record(active);
    if (whileOpen_) whileOpen_();
    // The box has to outlive its dismissal, as its visibility is read next.
    dismiss_(active);
    box_->answered = !active->isVisible();
    // Leave the test rather than hang in the box's event loop.
    if (!box_->answered) qobject_cast<QDialog*>(active)->reject();
}
