// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <string>

namespace tubepi {

// The application object: named after its executable and tied to its desktop entry, it speaks
// the language its command line or the user asks for, in Qt's own texts too, and keeps the
// decimal separator of the user's regional settings in force from start-up on and re-reads it
// when they change.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // What is wrong with the command line, in one text of a few lines; empty when nothing is.
    const std::string& UsageError() const { return usageError_; }

protected:
    bool event(QEvent* event) override;

private:
    std::string usageError_;
};

}  // namespace tubepi
