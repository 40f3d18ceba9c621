// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/form_behaviour.h"

class QLineEdit;
class QWidget;

namespace tubepi {

// The window's behaviour sees the Qt widgets through this: controls are found by their names
// among the window's children.
class WidgetFormView final : public FormView {
public:
    explicit WidgetFormView(QWidget& window) : window_(window) {}

    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    bool IsChecked(std::string_view radioButton) const override;
    void ShowNotice(std::string_view text) override;
    void ShowError(std::string_view textWithFinalPeriod) override;
    void Close() override;
    i18n::Language Language() const override;

    QLineEdit* Field(std::string_view name) const;
    // What the field will hold around a character typed now, which replaces the selection.
    std::string TextWithoutSelection(std::string_view field) const;

private:
    QWidget& window_;
};

}  // namespace tubepi
