// SPDX-License-Identifier: GPL-3.0-or-later
// The two arithmetic paths, the x87 long double and the software format over GNU MPFR, give
// the same bits and raise the same errors, operation by operation, for any operands:
// denormals, infinities, NaNs and both ends of the extended and the float range included.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/numeric_fields.h"
#include "fuzz/arithmetic_paths.h"
#include "fuzz/properties.h"

namespace tubepi::fuzz {
namespace {

constexpr std::size_t kOperandBytes = 10;

// The x87 exponent field of an operand, steered so that the interesting binades come often.
unsigned ExponentField(unsigned raw) {
    const unsigned low = raw & 0x3f;
    switch (raw >> 12) {
        case 0: return low;                              // denormals and the lowest binades
        case 1: return 0x7fff - low;                     // infinities, NaNs, the highest binades
        case 2: return 0x3fff - 0x20 + low;              // near one, where differences cancel
        case 3: return 0x3fff + 128 - 0x20 + low;        // near the largest float
        case 4: return 0x3fff - 149 - 0x20 + low;        // near the float denormals
        default: return (raw - 0x5000) * 0x7fff / 0x2fff;  // anywhere
    }
}

// An extended value from 10 bytes: a 64-bit mantissa, then the sign and the exponent. The
// explicit integer bit is set as the exponent requires, so every pattern is a valid value.
long double Operand(const std::uint8_t* bytes) {
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
    const unsigned exponent = ExponentField(signAndExponent & 0x7fff);
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    mantissa = exponent == 0 ? mantissa & ~kIntegerBit : mantissa | kIntegerBit;
    const std::uint16_t top = static_cast<std::uint16_t>((signAndExponent & 0x8000) | exponent);

    long double value = 0;
    std::memcpy(&value, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof mantissa, &top, sizeof top);
    return value;
}

float FloatOperand(const std::uint8_t* bytes) {
    float value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The 80 bits of an extended value as hexadecimal, sign and exponent first.
std::string Bits(long double value) {
    unsigned char bytes[kOperandBytes];
    std::memcpy(bytes, &value, kOperandBytes);
    std::string text;
    for (int i = kOperandBytes - 1; i >= 0; --i) {
        static constexpr char kHex[] = "0123456789abcdef";
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
        if (i == 8) text += ':';
    }
    return text;
}

bool SameBits(long double left, long double right) {
    if (std::isnan(left) || std::isnan(right)) return std::isnan(left) && std::isnan(right);
    return std::memcmp(&left, &right, kOperandBytes) == 0;
}

std::string Describe(const PathResult& result) {
    if (!result.error.empty()) return "error '" + Printable(result.error) + "'";
    return Bits(result.value) + " (scaled up " + Bits(result.scaledUp) + ")";
}

}  // namespace
}  // namespace tubepi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi::fuzz;
    if (size < 2) return 0;
    const auto operation = static_cast<Operation>(data[0] % kOperationCount);
    long double left = 0;
    long double right = 0;
    std::string_view text;
    if (operation == Operation::Parse) {
        tubepi::SetDecimalSeparator(SeparatorFrom(data[1]));
        text = std::string_view(reinterpret_cast<const char*>(data + 2), size - 2);
    } else if (operation == Operation::Widen) {
        if (size < 1 + sizeof(float)) return 0;
        left = FloatOperand(data + 1);
    } else {
        if (size < 1 + 2 * kOperandBytes) return 0;
        left = Operand(data + 1);
        right = Operand(data + 1 + kOperandBytes);
    }

    const PathResult native = native::Apply(operation, left, right, text);
    const PathResult software = mpfr::Apply(operation, left, right, text);
    const bool same = native.error == software.error &&
                      (!native.error.empty() ||
                       (SameBits(native.value, software.value) && SameBits(native.scaledUp, software.scaledUp)));
    Require(same, "both arithmetic paths give the same bits and errors",
            "operation " + std::to_string(static_cast<int>(operation)) + " on " + Bits(left) + ", " + Bits(right) +
                (text.empty() ? "" : " text '" + Printable(text) + "'") + "\nnative: " + Describe(native) +
                "\nmpfr:   " + Describe(software));
    return 0;
}
