// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace tubepi {

// A read-only result field on the tool-tip background colour.
class InfoField : public QLineEdit {
    Q_OBJECT

public:
    explicit InfoField(QWidget* parent);
};

}  // namespace tubepi
