#pragma once

#include <string>

#include <QWidget>

#include "core/outcome.h"
#include "core/pi_network.h"

class QLineEdit;

namespace tubepi {

// The program's one window. Its handlers keep no state: they hand field texts to the core and
// write back what it returns, so the fields are all the state there is.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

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
    QLineEdit* Field(const QString& name) const;
    std::string Text(const QString& name) const;
    void ClearEdit(int number);
    TubeClass CheckedTubeClass() const;
    void Apply(const CalculationOutcome& outcome);
};

}  // namespace tubepi
