// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/exit_event_filter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace tubepi {

ExitEventFilter::ExitEventFilter(QWidget* control) : QObject(control), control_(control) {
    control->installEventFilter(this);
}

bool ExitEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_ || event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // By now the application already names the control that receives the focus.
    const QWidget* next = QApplication::focusWidget();
    if (next != nullptr && next != control_ && next->window() == control_->window()) emit exited();
    return false;
}

}  // namespace tubepi
