#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The builder's sheet's golden figures, at 50 digits with mpmath: the designs from their
# formulas, and everything a part carries, the harmonics and the response found by solving the
# circuit (source Vs behind Rl, C1, L, C2, [L2], load R2) by nodal analysis, not through the
# ABCD chain the program uses. Run once; its output is sheet_golden.h:
#   python3 tests/sheet/golden/make_sheet_golden.py > tests/sheet/golden/sheet_golden.h
# tests/sheet/ngspice_check.py imports it for the designs it hands to the circuit simulator.
# A coil's turns come from the solenoid model: Nagaoka's coefficient from mpmath's elliptic
# integrals, Rosa's round-wire corrections in Grover's form when a wire is given, and the root
# in N; a long winding is held to Wheeler's formula in inches as a check of the units.

import mpmath
from mpmath import mp, mpf, mpc, sqrt, log, log10, pi, ellipk, ellipe

mp.dps = 50

BANDS_MHZ = ["1.8", "3.5", "7", "14", "18", "21", "24.7", "28", "50"]
CLASSES = {"AB": ("1.46", "0.5"), "B": ("1.57", "0.6"), "C": ("2.0", "0.65")}

# name, then the inputs as texts so each figure enters exactly as the C++ literal does.
CASES = [
    dict(name="pi_ab_worked_example", ua="2000", ia="0.5", cls="AB", q="12"),
    dict(name="pil_b", ua="2500", ia="0.4", cls="B", q="10", network="PiL"),
    dict(name="pi_c_cout_detunes_high_bands", ua="3000", ia="0.3", cls="C", q="12", cout="20"),
    dict(name="pi_b_75_ohm_extra_band_coil", ua="1500", ia="0.25", cls="B", q="14", load="75",
         extra=["10.1"], coil=("5", "2")),
    dict(name="pil_ab_everything", ua="3000", ia="0.8", cls="AB", q="15", load="75", network="PiL",
         rm="400", cout="10", margin="2.5", extra=["5.3", "144"], coil=("6", "3", "2")),
    dict(name="pil_q_too_low_for_pi", ua="2000", ia="0.5", cls="AB", q="5", network="PiL"),
    dict(name="pi_c_rm_not_below_rl", ua="600", ia="1", cls="C", q="8"),
    # tubepi-sheet --ua 2000 --ia 0.5 --coil-diameter 6 --coil-pitch 2 [--wire-diameter 1.5]
    dict(name="pi_ab_worked_example_former", ua="2000", ia="0.5", cls="AB", q="12", coil=("6", "2")),
    dict(name="pi_ab_worked_example_wire", ua="2000", ia="0.5", cls="AB", q="12", coil=("6", "2", "1.5")),
    # A thin former at a fine pitch: the low bands wind long, as Wheeler's formula wants.
    dict(name="pi_ab_long_winding", ua="2000", ia="0.5", cls="AB", q="12", coil=("1", "0.5")),
]
MU0 = 4 * pi * mpf(10) ** -7


def inputs(case):
    c = dict(load="50", cout="0", network="Pi", rm="300", margin="2", extra=[], coil=None)
    c.update(case)
    return c


def tube_load(c):
    k, eta = (mpf(x) for x in CLASSES[c["cls"]])
    ua, ia = mpf(c["ua"]), mpf(c["ia"])
    return ua / (k * ia), ua * ia * eta


def can_design(network, q, rl, r2, rm):
    if network == "PiL" and not (r2 < rm < rl):
        return False
    ro = rm if network == "PiL" else r2
    return q * q + 1 > rl / ro


def parts(network, q, rl, r2, rm, f_hz):
    """C1, L, C2 (merged for Pi-L) and L2 or None, in farads and henries."""
    w = 2 * pi * f_hz
    ro = rm if network == "PiL" else r2
    xc1 = rl / q
    xc2 = ro * sqrt((rl / ro) / (q * q + 1 - rl / ro))
    xl = (q * rl + rl * ro / xc2) / (q * q + 1)
    c1, l, c2 = 1 / (w * xc1), xl / w, 1 / (w * xc2)
    l2 = None
    if network == "PiL":
        ql = sqrt(rm / r2 - 1)
        c2 += 1 / (w * (rm / ql))
        l2 = ql * r2 / w
    return c1, l, c2, l2


def node_voltages(p, rl, r2, f_hz, vs=1):
    """Node voltages (plate, C2 node, [load node]) for a source of peak vs behind Rl."""
    c1, l, c2, l2 = p
    s = mpc(0, 2 * pi * f_hz)
    yl = 1 / (s * l)
    if l2 is None:
        y = mpmath.matrix([[1 / rl + s * c1 + yl, -yl],
                           [-yl, yl + s * c2 + 1 / r2]])
        i = mpmath.matrix([vs / rl, 0])
    else:
        yl2 = 1 / (s * l2)
        y = mpmath.matrix([[1 / rl + s * c1 + yl, -yl, 0],
                           [-yl, yl + s * c2 + yl2, -yl2],
                           [0, -yl2, yl2 + 1 / r2]])
        i = mpmath.matrix([vs / rl, 0, 0])
    return list(mpmath.lu_solve(y, i))


def response(p, rl, r2, f_hz):
    return abs(node_voltages(p, rl, r2, f_hz)[-1])


def attenuation_db(p, rl, r2, f_hz):
    return 20 * log10(sqrt(r2 / rl) / 2 / response(p, rl, r2, f_hz))


def nagaoka(ds, length):
    k2 = ds**2 / (ds**2 + length**2)  # mpmath's K and E take the parameter m = k²
    k, kp2 = sqrt(k2), 1 - k2
    return 4 / (3 * pi * sqrt(kp2)) * (kp2 / k2 * ellipk(k2) - (kp2 - k2) / k2 * ellipe(k2) - k)


def solenoid_uh(n, d_cm, pitch_mm, wire_mm):
    p = pitch_mm / 1000
    ds = d_cm / 100 + (wire_mm / 1000 if wire_mm is not None else 0)
    length = n * p
    l = MU0 * pi * (ds / 2) ** 2 * n**2 / length * nagaoka(ds, length)
    if wire_mm is not None:
        ks = mpf(5) / 4 - log(2 * p / (wire_mm / 1000))
        km = (log(2 * pi) - mpf(3) / 2 - log(n) / (6 * n) - mpf("0.33084236") / n - 1 / (120 * n**3)
              + 1 / (504 * n**5) - mpf("0.0011923") / n**7 + mpf("0.0005068") / n**9)
        l -= MU0 * (ds / 2) * n * (ks + km)
    return l * 10**6


def coil_turns(l_uh, d_cm, pitch_mm, wire_mm):
    """N at which the solenoid gives l_uh, bracketed, then found as a root; ℓ in cm."""
    equation = lambda n: solenoid_uh(n, d_cm, pitch_mm, wire_mm) - l_uh
    low = high = mpf(1)
    while equation(low) > 0:
        low /= 2
    while equation(high) < 0:
        high *= 2
    n = mpmath.findroot(equation, (low, high), solver="anderson")
    step = n * mpf(10) ** -12
    assert equation(n - step) < 0 < equation(n + step), "not a crossing"
    return n, n * pitch_mm / 10


def wheeler_uh(n, d_cm, pitch_mm):
    """Wheeler's L = a²N²/(9a + 10ℓ), a the radius and ℓ the length in inches."""
    inches = lambda cm: cm / mpf("2.54")
    a, length = inches(d_cm / 2), inches(n * pitch_mm / 10)
    return a**2 * n**2 / (9 * a + 10 * length)


def band(c, rl, power, mhz):
    q, r2, rm = mpf(c["q"]), mpf(c["load"]), mpf(c["rm"])
    net, other = c["network"], "Pi" if c["network"] == "PiL" else "PiL"
    f = mpf(mhz) * 10**6
    w = 2 * pi * f
    p = parts(net, q, rl, r2, rm, f)
    c1, l, c2, l2 = p
    # The currents and voltages of the matched network delivering the tube's power: the source's
    # peak is then 2·√(2·P·Rl), half of it across the plate.
    v = node_voltages(p, rl, r2, f, vs=2 * sqrt(2 * power * rl))
    assert abs(abs(v[-1]) ** 2 / (2 * r2) / power - 1) < mpf(10) ** -40, "not matched"
    rms = lambda x: x / sqrt(2)
    b = dict(mhz=mhz, c1_pf=c1 * 10**12, l_uh=l * 10**6, c2_pf=c2 * 10**12)
    cout = mpf(c["cout"])
    b["c1_net_pf"] = b["c1_pf"] - cout if b["c1_pf"] > cout else None
    b["c1_peak_v"], b["c2_peak_v"] = abs(v[0]), abs(v[1])
    margin = mpf(c["margin"])
    b["c1_rating_v"], b["c2_rating_v"] = margin * abs(v[0]), margin * abs(v[1])
    b["c1_rms_a"] = rms(abs(v[0]) * w * c1)
    b["c2_rms_a"] = rms(abs(v[1]) * w * c2)
    b["l_rms_a"] = rms(abs(v[0] - v[1]) / (w * l))
    b["c1_var"] = b["c1_rms_a"] ** 2 / (w * c1)
    b["c2_var"] = b["c2_rms_a"] ** 2 / (w * c2)
    b["l_var"] = b["l_rms_a"] ** 2 * w * l
    b["harmonic2_db"] = attenuation_db(p, rl, r2, 2 * f)
    b["harmonic3_db"] = attenuation_db(p, rl, r2, 3 * f)
    b["pi_l"] = None
    if l2 is not None:
        i2 = rms(abs(v[1] - v[2]) / (w * l2))
        b["pi_l"] = (l2 * 10**6, i2, i2**2 * w * l2)
    b["coil"] = b["l2_coil"] = None
    if c["coil"]:
        d, pitch = (mpf(x) for x in c["coil"][:2])
        wire = mpf(c["coil"][2]) if len(c["coil"]) > 2 else None
        b["coil"] = coil_turns(b["l_uh"], d, pitch, wire)
        if l2 is not None:
            b["l2_coil"] = coil_turns(l2 * 10**6, d, pitch, wire)
        n, length = b["coil"]
        if wire is None and length >= d:
            assert abs(wheeler_uh(n, d, pitch) / b["l_uh"] - 1) < mpf("0.02"), "off Wheeler's formula"
    b["curve_low_db"] = attenuation_db(p, rl, r2, f / 2)
    b["curve_high_db"] = attenuation_db(p, rl, r2, 5 * f)
    b["other_low_db"] = b["other_high_db"] = None
    if can_design(other, q, rl, r2, rm):
        po = parts(other, q, rl, r2, rm, f)
        b["other_low_db"] = attenuation_db(po, rl, r2, f / 2)
        b["other_high_db"] = attenuation_db(po, rl, r2, 5 * f)
    return b


def sheet(case):
    c = inputs(case)
    rl, power = tube_load(c)
    return c, rl, power, [band(c, rl, power, mhz) for mhz in BANDS_MHZ + c["extra"]]


def num(x):
    return mpmath.nstr(x, 20, min_fixed=-5, max_fixed=8, strip_zeros=False).replace(".e", ".0e")


def optional(x, form=num):
    return "std::nullopt" if x is None else form(x)


def pair(x):
    return "{" + ", ".join(num(v) for v in x) + "}"


def emit():
    print("// SPDX-License-Identifier: GPL-3.0-or-later")
    print("// Generated by tests/sheet/golden/make_sheet_golden.py (mpmath, 50 digits); do not edit.")
    print("#pragma once\n")
    print("#include <vector>\n\n#include \"tests/sheet/golden/sheet_golden_types.h\"\n")
    print("namespace tubepi::sheet::golden {\n")
    print("inline const std::vector<GoldenSheet> kSheets = {")
    for case in CASES:
        c, rl, power, bands = sheet(case)
        coil = "std::nullopt" if not c["coil"] else "CoilFormer{%s}" % ", ".join(c["coil"])
        extra = ", ".join(c["extra"])
        print("    {\"%s\",\n     SheetInputs{%s, %s, TubeClass::%s, %s, %s, %s, Network::%s, %s, %s, %s, {%s}},"
              % (c["name"], c["ua"], c["ia"], c["cls"], c["q"], c["load"], c["cout"], c["network"],
                 c["rm"], c["margin"], coil, extra))
        print("     %s, %s," % (num(rl), num(power)))
        print("     {")
        for b in bands:
            lines = [[b["mhz"], num(b["c1_pf"]), optional(b["c1_net_pf"]), num(b["l_uh"]), num(b["c2_pf"])],
                     [num(b["c1_peak_v"]), num(b["c2_peak_v"]), num(b["c1_rating_v"]), num(b["c2_rating_v"])],
                     [num(b["c1_rms_a"]), num(b["c2_rms_a"]), num(b["l_rms_a"])],
                     [num(b["c1_var"]), num(b["c2_var"]), num(b["l_var"])],
                     [num(b["harmonic2_db"]), num(b["harmonic3_db"])],
                     [optional(b["pi_l"], lambda x: "PiLSection" + pair(x))],
                     [optional(b["coil"], lambda x: "CoilWinding" + pair(x)),
                      optional(b["l2_coil"], lambda x: "CoilWinding" + pair(x))],
                     [num(b["curve_low_db"]), num(b["curve_high_db"]),
                      optional(b["other_low_db"]), optional(b["other_high_db"])]]
            print("         {" + ",\n          ".join(", ".join(line) for line in lines) + "},")
        print("     }},")
    print("};\n")
    print("}  // namespace tubepi::sheet::golden")


if __name__ == "__main__":
    emit()
