#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/widget_form_view.h"

namespace tubepi {

class SheetForm;

// The program's main window. Its handlers hand each event to the window's behaviour, which
// sees the widgets through a FormView; the fields are all the state there is. The builder's
// sheet opens beside it, made on first use: by F2, a click on the schematic, or the first item
// of a band result field's context menu.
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

private slots:
    void BitBnt1Click();
    void BitBnt2Click();
    void BitBnt3Click();
    void BitBnt4Click();
    void BitBnt5Click();
    void Edit2OnExit();

private:
    void Edit1KeyPress(char32_t& key);
    void Edit2KeyPress(char32_t& key);
    void Edit26KeyPress(char32_t& key);
    void Edit27KeyPress(char32_t& key);
    void Edit28KeyPress(char32_t& key);
    void Edit36KeyPress(char32_t& key);

    void BuildControls();
    void BindHandlers();
    void BindSheetWays();
    void ShowBandFieldMenu(const QString& field, bool withLIntoCoil, const QPoint& at);

    WidgetFormView view_{*this};
    QPointer<SheetForm> sheet_;
};

}  // namespace tubepi
