// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace tubepi {

// A radio button that is a tab stop only while it is checked, so Tab visits just the chosen
// button of its group; a click still focuses any of them.
class TabStopRadioButton : public QRadioButton {
    Q_OBJECT

public:
    TabStopRadioButton(const QString& text, QWidget* parent);
};

}  // namespace tubepi
