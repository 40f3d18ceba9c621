// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

namespace tubepi {

// Tracks a press and its release without consuming either, so the widget still handles both. The
// filter is the widget's child and goes with it.
ClickFilter::ClickFilter(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // Pressing another button clears the flag, so left down, right down, left up is no click.
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
        pressed_ = false;
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && widget_->rect().contains(release->position().toPoint())) emit clicked();
    }
    return false;
}

}  // namespace tubepi
