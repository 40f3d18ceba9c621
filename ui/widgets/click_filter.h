// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace tubepi {

// Announces a left click on a widget that has no click of its own, such as a picture: the
// button pressed and released over it.
class ClickFilter : public QObject {
    Q_OBJECT

public:
    explicit ClickFilter(QWidget* widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    bool pressed_ = false;
};

}  // namespace tubepi
