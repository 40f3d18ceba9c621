#pragma once

#include <QApplication>

namespace tubepi {

// The application object: named after its executable and tied to its desktop entry, it speaks
// the desktop's language in Qt's own texts and keeps the decimal separator of the
// user's regional settings in force from start-up on and re-reads it when they change.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

}  // namespace tubepi
