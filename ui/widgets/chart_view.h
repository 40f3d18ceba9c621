// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QWidget>

#include "sheet/response_chart.h"

namespace tubepi {

// The response chart of one band, or nothing.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent);

    void SetChart(const sheet::chart::Chart* chart);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<sheet::chart::Chart> chart_;
};

}  // namespace tubepi
