// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace tubepi {

// Announces that the focus has left a control for another control of the same window. It
// fires on the focus change that a mouse press causes, so before the click is handled; the
// window losing activation, a message box opening or a popup does not count.
class ExitEventFilter : public QObject {
    Q_OBJECT

public:
    explicit ExitEventFilter(QWidget* control);

signals:
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
};

}  // namespace tubepi
