// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_form.h"

#include <QApplication>
#include <QTest>

// Puts the main window on the screen and drives it by object name. Lookups go through control(),
// and a name that is not found, or in field() is not a line edit, ends the program with qFatal.
// Activation is awaited because type() sends keys to the focus widget, which is null while no
// window is active.
ShownForm::ShownForm() {
    form_.show();
    form_.activateWindow();
    if (!QTest::qWaitForWindowActive(&form_)) qFatal("the main window did not become active");
}

QWidget* ShownForm::control(const QString& name) {
    auto* found = form_.findChild<QWidget*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
}

QLineEdit* ShownForm::field(const QString& name) {
    auto* found = qobject_cast<QLineEdit*>(control(name));
    if (found == nullptr) qFatal("%s is not a field", qPrintable(name));
    return found;
}

QString ShownForm::text(const QString& field) { return this->field(field)->text(); }

void ShownForm::click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }

void ShownForm::type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

void ShownForm::typeInto(const QString& field, const QString& keys) {
    click(field);
    type(keys);
}
