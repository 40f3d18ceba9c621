// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget_form_view.h"

#include <QLineEdit>
#include <QRadioButton>

#include "i18n/program_language.h"
#include "ui/utf8_text.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/notice_box.h"

namespace tubepi {

// Adapts the window's Qt controls to the behaviour's UTF-8 strings. The adapter caches nothing:
// each access looks the control up by object name, so a name must belong to a direct child of the
// right type, or findChild gives null.
std::string WidgetFormView::Text(std::string_view field) const {
    return Field(field)->text().toStdString();
}

void WidgetFormView::SetText(std::string_view field, std::string_view text) {
    QLineEdit* edit = Field(field);
    edit->setText(FromUtf8(text));
    // A long result shows its start, as a fresh field does, not the digits at its end.
    edit->setCursorPosition(0);
}

bool WidgetFormView::IsChecked(std::string_view radioButton) const {
    return window_.findChild<QRadioButton*>(FromUtf8(radioButton), Qt::FindDirectChildrenOnly)
        ->isChecked();
}

i18n::Language WidgetFormView::Language() const { return i18n::ProgramLanguage(); }

void WidgetFormView::ShowNotice(std::string_view text) {
    // Qualified because the member of the same name would hide the free function.
    tubepi::ShowNotice(&window_, FromUtf8(text));
}

void WidgetFormView::ShowError(std::string_view textWithFinalPeriod) {
    tubepi::ShowError(&window_, FromUtf8(textWithFinalPeriod));
}

void WidgetFormView::Close() { window_.close(); }

// Works on a copy, so the field stays as it is: "12345" with "34" selected gives "125".
std::string WidgetFormView::TextWithoutSelection(std::string_view field) const {
    const QLineEdit* edit = Field(field);
    QString text = edit->text();
    if (edit->hasSelectedText()) text.remove(edit->selectionStart(), edit->selectionLength());
    return text.toStdString();
}

// Direct children only, so a field nested inside a container widget is not found.
QLineEdit* WidgetFormView::Field(std::string_view name) const {
    return window_.findChild<QLineEdit*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

}  // namespace tubepi
