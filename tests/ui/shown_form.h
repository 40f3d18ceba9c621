// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

#include "ui/main_window.h"

// The main window shown and active, as the user finds it at start-up, with a few ways to
// reach its controls by name.
class ShownForm {
public:
    ShownForm();

    tubepi::TForm1& form() { return form_; }
    QWidget* control(const QString& name);
    QLineEdit* field(const QString& name);
    QString text(const QString& field);

    // A left click in the middle of a control.
    void click(const QString& name);
    // Keys typed into whatever has the focus.
    void type(const QString& keys);
    // Clicks a field, then types into it.
    void typeInto(const QString& field, const QString& keys);

private:
    tubepi::TForm1 form_;
};
