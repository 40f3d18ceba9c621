// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace tubepi {

// A sunken rectangle of 1 px lines drawn around a group of controls; it takes no input.
class SunkenBevel : public QFrame {
    Q_OBJECT

public:
    explicit SunkenBevel(QWidget* parent);
};

}  // namespace tubepi
