#pragma once

#include <QWidget>

#include "ui/widget_form_view.h"

namespace tubepi {

// The program's one window. Its handlers hand each event to the window's behaviour, which
// sees the widgets through a FormView; the fields are all the state there is.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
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

    WidgetFormView view_{*this};
};

}  // namespace tubepi
