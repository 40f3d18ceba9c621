// SPDX-License-Identifier: GPL-3.0-or-later
// A new Q typed into the sheet window, as the user sees it: the sheet recomputed, the table and
// the chart refilled, and the whole window painted again. Typing must never lag: at most 16 ms,
// one frame at 60 Hz. Runs on the offscreen platform unless another is asked for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "ui/sheet_window.h"

namespace {

void BM_TypeQAndRepaint(benchmark::State& state) {
    tubepi::SheetForm sheet({"2000", "0.5", "12", tubepi::sheet::TubeClass::AB});
    sheet.show();
    auto* q = sheet.findChild<QLineEdit*>("SheetQ");
    int typed = 0;
    for (auto _ : state) {
        q->setText(typed++ % 2 == 0 ? QStringLiteral("13") : QStringLiteral("14"));
        benchmark::DoNotOptimize(sheet.grab());
    }
}
BENCHMARK(BM_TypeQAndRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
