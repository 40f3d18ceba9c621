// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing one field text, with inputs and results a user meets.

#include <benchmark/benchmark.h>

#include "core/numeric_fields.h"

namespace {

void BM_ParseNumber(benchmark::State& state, const char* text) {
    tubepi::SetDecimalSeparator(',');
    for (auto _ : state) benchmark::DoNotOptimize(tubepi::ParseNumber(text));
}
BENCHMARK_CAPTURE(BM_ParseNumber, voltage, "2000");
BENCHMARK_CAPTURE(BM_ParseNumber, current, "0,5");
BENCHMARK_CAPTURE(BM_ParseNumber, q_at_limit, "16,0000009");

// The values are floats, as every result is.
void BM_FormatGeneral(benchmark::State& state, float value, int precision) {
    tubepi::SetDecimalSeparator(',');
    for (auto _ : state) benchmark::DoNotOptimize(tubepi::FormatGeneral(value, precision));
}
BENCHMARK_CAPTURE(BM_FormatGeneral, power_with_residue, 360.000030517578125f, 15);
BENCHMARK_CAPTURE(BM_FormatGeneral, load_resistance, 2739.726f, 7);
BENCHMARK_CAPTURE(BM_FormatGeneral, inductance, 0.7993f, 5);

}  // namespace
