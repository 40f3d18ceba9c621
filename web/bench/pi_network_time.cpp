// SPDX-License-Identifier: GPL-3.0-or-later
// Microseconds per Pi-network of the worked example, the same source built natively and to
// WebAssembly, so that the two arithmetics' times can be set side by side.
#include <chrono>
#include <cstdio>

#include "core/numeric_fields.h"
#include "core/pi_network.h"

int main() {
    tubepi::SetDecimalSeparator(',');
    constexpr int kRuns = 20000;
    std::size_t written = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) {
        written += tubepi::CalculatePiNetwork("2000", "0,5", "12", tubepi::TubeClass::AB).writes.size();
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.2f us per Pi-network (%zu fields written)\n", elapsed.count() / kRuns, written / kRuns);
    return 0;
}
