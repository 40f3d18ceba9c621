// SPDX-License-Identifier: GPL-3.0-or-later
// The full Pi-network calculation, and the floor it is held against: writing its 29 result
// floats to 18 significant digits with std::to_chars on double (exact for a float).

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <vector>

#include "core/numeric_fields.h"
#include "core/pi_network.h"

namespace {

constexpr std::size_t kResultCount = 29;  // power, load resistance, 9 bands x (C1, C2, L)

// Both benchmarks take their inputs from here. "0,5" needs the comma set as decimal separator
// first, so each benchmark calls SetDecimalSeparator before this.
tubepi::CalculationOutcome DesignSampleNetwork() {
    return tubepi::CalculatePiNetwork("2000", "0,5", "12", tubepi::TubeClass::AB);
}

// A failed calculation keeps the writes made before it, so neither the message nor the count is
// enough alone.
bool ReachedAllResults(const tubepi::CalculationOutcome& outcome) {
    return !outcome.message && outcome.writes.size() == kResultCount;
}

void BM_CalculatePiNetwork(benchmark::State& state) {
    tubepi::SetDecimalSeparator(',');
    if (!ReachedAllResults(DesignSampleNetwork())) {
        state.SkipWithError("the sample inputs no longer reach all nine bands");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(DesignSampleNetwork());
}
BENCHMARK(BM_CalculatePiNetwork);

void BM_WriteResultFloatsFloor(benchmark::State& state) {
    tubepi::SetDecimalSeparator(',');
    const auto sample = DesignSampleNetwork();
    // The check also guards the loop below, which indexes exactly kResultCount entries of results.
    if (!ReachedAllResults(sample)) {
        state.SkipWithError("the sample inputs no longer reach all nine bands");
        return;
    }
    std::vector<float> results;
    for (const auto& write : sample.writes) {
        results.push_back(static_cast<float>(tubepi::ParseNumber(write.text)));
    }

    // A float written this way takes at most 24 characters: a sign, one digit, the point, 17
    // digits and an exponent such as e+03. So 32 always suffices.
    std::array<std::array<char, 32>, kResultCount> texts{};
    for (auto _ : state) {
        for (std::size_t i = 0; i < kResultCount; ++i) {
            auto& text = texts[i];
            benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(),
                                                   static_cast<double>(results[i]),
                                                   std::chars_format::scientific, 17));
        }
        // Makes the compiler treat the buffers as read, so the writes into them cannot be dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WriteResultFloatsFloor);

}  // namespace
