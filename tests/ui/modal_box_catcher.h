// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

// What a modal box showed while it was open.
struct CaughtBox {
    QString caption;
    QString text;                                  // its labels' texts, one per line
    QMessageBox::Icon icon = QMessageBox::NoIcon;  // for a QMessageBox
    bool showsPicture = false;                     // any label showing a pixmap
    QStringList buttons;
    QString defaultButton;
    QRect frame;
    int textWidth = 0;        // of the widest text label
    int textLines = 0;        // the lines that label breaks its text into
    bool answered = false;    // the dismissal closed it
};

// Waits for the next modal box, records it, runs `whileOpen`, then dismisses it with
// `dismiss`. Arm it before the click or key that opens the box: the box's event loop runs
// inside that click.
class ModalBoxCatcher : public QObject {
public:
    using Action = std::function<void(QWidget* box)>;

    static Action PressKey(Qt::Key key);
    static Action CloseBox();

    explicit ModalBoxCatcher(Action dismiss = PressKey(Qt::Key_Return),
                             std::function<void()> whileOpen = {});

    const std::optional<CaughtBox>& box() const { return box_; }

private:
    void Poll();

    Action dismiss_;
    std::function<void()> whileOpen_;
    QTimer timer_;
    std::optional<CaughtBox> box_;
};
