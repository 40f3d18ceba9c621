// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/coil_turns.h"
#include "core/numeric_fields.h"

namespace {

void BM_CalculateCoilTurns(benchmark::State& state) {
    tubepi::SetDecimalSeparator(',');
    // An early refusal or error would be timed as a very fast run, so one trial must give no
    // message and exactly one write before the loop starts.
    const auto sample = tubepi::CalculateCoilTurns("10", "5", "3");
    if (sample.message || sample.writes.size() != 1) {
        state.SkipWithError("the coil inputs no longer reach a result");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(tubepi::CalculateCoilTurns("10", "5", "3"));
}
BENCHMARK(BM_CalculateCoilTurns);

}  // namespace
