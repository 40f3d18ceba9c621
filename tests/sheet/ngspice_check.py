#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-checks the sheet's golden designs with a circuit simulator: for a Pi, a Pi-L and a Pi
# with the tube's output capacitance, it writes each band's circuit (source, Rl, Cout, C1, L, C2,
# [L2], R2) with the parts of make_sheet_golden.py, runs ngspice's AC analysis at f, 2·f and
# 3·f, and checks the match and the harmonics against the golden figures.
#   ngspice_check.py [NGSPICE]

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden"))
import make_sheet_golden as golden  # noqa: E402
from mpmath import log10, mpf, nstr, sqrt  # noqa: E402

TOLERANCE_DB = 1e-4
DESIGNS = {  # golden case: the band to simulate (MHz); the harmonics are the same on every band
    "pi_ab_worked_example": "14",
    "pil_b": "3.5",
    "pi_c_cout_detunes_high_bands": "18",  # C1 only 1.2 pF above Cout
}


def value(x):
    return nstr(x, 17, min_fixed=0, max_fixed=0)


def netlist(c, rl, mhz):
    q, r2, rm = mpf(c["q"]), mpf(c["load"]), mpf(c["rm"])
    f = mpf(mhz) * 10**6
    c1, l, c2, l2 = golden.parts(c["network"], q, rl, r2, rm, f)
    cout = mpf(c["cout"]) / 10**12
    lines = [f"{c['name']} at {mhz} MHz",
             "V1 src 0 DC 0 AC 1",
             f"RL src plate {value(rl)}",
             f"C1 plate 0 {value(c1 - cout)}"]
    if cout > 0:
        lines.append(f"COUT plate 0 {value(cout)}")
    lines += [f"L1 plate tune {value(l)}", f"C2 tune 0 {value(c2)}"]
    if l2 is None:
        lines.append(f"R2 tune 0 {value(r2)}")
    else:
        lines += [f"L2 tune out {value(l2)}", f"R2 out 0 {value(r2)}"]
    load_node = "tune" if l2 is None else "out"
    lines += [".control", "set numdgt=15"]
    for n in (1, 2, 3):
        lines += [f"ac lin 1 {value(n * f)} {value(n * f)}", f"print vm({load_node})"]
    lines += ["quit 0", ".endc", ".end", ""]
    return "\n".join(lines)


def simulate(ngspice, text):
    with tempfile.NamedTemporaryFile("w", suffix=".cir", delete=False) as f:
        f.write(text)
    try:
        out = subprocess.run([ngspice, "-b", f.name], capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(f.name)
    return [mpf(v) for v in re.findall(r"^vm\(\w+\) = (\S+)$", out, re.M)]


def main():
    ngspice = sys.argv[1] if len(sys.argv) > 1 else "ngspice"
    failures = 0
    for case in golden.CASES:
        if case["name"] not in DESIGNS:
            continue
        c, rl, _, bands = golden.sheet(case)
        r2 = mpf(c["load"])
        matched = sqrt(r2 / rl) / 2
        mhz = DESIGNS[c["name"]]
        b = next(b for b in bands if b["mhz"] == mhz)
        at_f, at_2f, at_3f = simulate(ngspice, netlist(c, rl, mhz))
        checks = [("match", 20 * log10(at_f / matched), 0),
                  ("2nd harmonic", 20 * log10(matched / at_2f), b["harmonic2_db"]),
                  ("3rd harmonic", 20 * log10(matched / at_3f), b["harmonic3_db"])]
        for what, simulated, expected in checks:
            ok = abs(simulated - expected) <= TOLERANCE_DB
            failures += not ok
            print(f"{'ok  ' if ok else 'FAIL'} {c['name']} {mhz} MHz {what}: "
                  f"ngspice {nstr(simulated, 10)} dB, golden {nstr(expected, 10)} dB")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
