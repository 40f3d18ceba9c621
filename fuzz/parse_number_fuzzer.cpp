// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber: accepts exactly the field grammar, quotes a refused text unchanged, gives the
// correctly rounded value of every text it accepts, and ignores the separator where none is
// written.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeric_fields.h"
#include "fuzz/properties.h"

namespace tubepi::fuzz {
namespace {

// What the field grammar says of a text, read independently of the parser.
struct Form {
    bool matches = false;
    bool zero = true;
    long long decimalExponent = 0;  // of the leading nonzero digit, when not zero
};

Form ReadForm(std::string_view text, char separator) {
    Form form;
    std::size_t i = 0;
    const auto skip = [&](std::string_view chars) {
        const std::size_t start = i;
        while (i < text.size() && chars.find(text[i]) != std::string_view::npos) ++i;
        return text.substr(start, i - start);
    };
    const auto takeOne = [&](std::string_view chars) {
        const bool taken = i < text.size() && chars.find(text[i]) != std::string_view::npos;
        return taken ? text[i++] : '\0';
    };
    skip(" ");
    takeOne("+-");
    const std::string_view whole = skip("0123456789");
    const bool point = takeOne(std::string_view(&separator, 1)) != '\0';
    const std::string_view fraction = point ? skip("0123456789") : "";
    if (whole.empty() && !point) return form;

    long long exponent = 0;
    if (takeOne("Ee") != '\0') {
        const bool negative = takeOne("+-") == '-';
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (exponent >= 500) return form;  // a digit after the exponent reached 500
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    skip(" ");
    form.matches = i == text.size();

    const std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t leading = digits.find_first_not_of('0');
    form.zero = leading == std::string::npos;
    if (!form.zero) {
        form.decimalExponent =
            static_cast<long long>(whole.size()) - 1 - static_cast<long long>(leading) + exponent;
    }
    return form;
}

std::optional<long double> Parse(std::string_view text) {
    try {
        const long double value = ParseNumber(text);
        Require(std::isfinite(value), "an accepted text gives a finite value", Printable(text));
        return value;
    } catch (const ConversionError& error) {
        Require(error.message() == ConversionErrorText(text), "the error quotes the text unchanged",
                "text '" + Printable(text) + "'\nmessage '" + Printable(error.message()) + "'");
        return std::nullopt;
    }
}

// The C library reads the text written with a period; glibc's strtold rounds every text
// correctly, to denormals too, and gives an infinity beyond the range.
long double Reference(std::string_view text, char separator) {
    std::string plain;
    for (const char c : text) {
        if (c != ' ') plain += c == separator ? '.' : c;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const long double value = strtold_l(plain.c_str(), &end, cLocale);
    if (end == plain.c_str()) return plain.starts_with('-') ? -0.0L : 0.0L;  // a separator alone, as "-,"
    return value;
}

}  // namespace
}  // namespace tubepi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    if (size == 0) return 0;
    const char separator = SeparatorFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string shown = "text '" + Printable(text) + "' with separator '" + separator + "'";

    SetDecimalSeparator(separator);
    const std::optional<long double> value = Parse(text);
    const Form form = ReadForm(text, separator);

    // The largest extended value is about 1.19e4932.
    const bool mayOverflow = !form.zero && form.decimalExponent >= 4932;
    Require(!value || form.matches, "only the grammar is accepted", shown);
    Require(value || !form.matches || mayOverflow, "the grammar is accepted unless beyond range", shown);
    Require(!value || form.zero || form.decimalExponent <= 4932, "beyond the range is refused", shown);
    Require(!value || !form.zero || *value == 0, "zero digits read as zero", shown);

    if (form.matches) {
        const long double reference = Reference(text, separator);
        Require(value.has_value() == std::isfinite(reference),
                "refused exactly when the nearest value lies beyond the extended range", shown);
        Require(!value || (*value == reference && std::signbit(*value) == std::signbit(reference)),
                "every text gives its correctly rounded value", shown);
    }

    if (text.find_first_of(",.") == std::string_view::npos) {
        SetDecimalSeparator(separator == ',' ? '.' : ',');
        const std::optional<long double> other = Parse(text);
        Require(value.has_value() == other.has_value()
                    && (!value || (*value == *other && std::signbit(*value) == std::signbit(*other))),
                "without a separator, either separator reads the same", shown);
    }
    return 0;
}
