// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/widget_form_view.h"
#include "window/form_events.h"

namespace tubepi {

class SheetForm;

// The program's main window. It binds the events of the window's event table, whose actions
// see the widgets through a FormView; the fields are all the state there is. The builder's
// sheet opens beside it, made on first use: by F2 or as the event table says.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Opens the sheet window with this window's inputs, or brings the open one to the front.
    void OpenSheet();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BindEvents();
    void Bind(const FormEvent& event);
    // Does an action of the event table for the control it came from.
    void Do(FormAction action, const QString& control);
    void ShowContextMenu(const QString& field, const QPoint& at);

    WidgetFormView view_{*this};
    QPointer<SheetForm> sheet_;
};

}  // namespace tubepi
