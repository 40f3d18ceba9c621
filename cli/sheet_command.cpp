// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/option_number.h"
#include "cli/system_reason.h"
#include "i18n/command_line.h"
#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "platform/replace_file.h"
#include "sheet/sheet_model.h"
#include "sheet/writers/refusal_text.h"
#include "sheet/writers/sheet_writers.h"

#ifndef TUBEPI_VERSION
#error "TUBEPI_VERSION must name the program's version"
#endif

namespace tubepi::cli {

namespace {

using i18n::Text;

constexpr std::string_view kProgram = "tubepi-sheet";

// The order matters: ChoiceOf takes the first entry when --format is absent, so text is the
// default, and an error message lists the names in this order.
constexpr sheet::Format kFormats[] = {sheet::Format::Text, sheet::Format::Csv, sheet::Format::Json, sheet::Format::Html};

std::string_view FormatName(sheet::Format format) {
    switch (format) {
        case sheet::Format::Text: return "text";
        case sheet::Format::Csv: return "csv";
        case sheet::Format::Json: return "json";
        case sheet::Format::Html: return "html";
    }
    return "";
}

// Every option, and whether it takes a value; one a line.
constexpr i18n::OptionRule kOptions[] = {
    {"--ua", true},
    {"--ia", true},
    {"--class", true},
    {"--q", true},
    {"--load", true},
    {"--cout", true},
    {"--network", true},
    {"--rm", true},
    {"--margin", true},
    {"--coil-diameter", true},
    {"--coil-pitch", true},
    {"--wire-diameter", true},
    {"--mhz", true},
    {"--chart", true},
    {"--format", true},
    {"--output", true},
    {"--lang", true},
    {"--help", false},
    {"-h", false},
    {"--version", false},
};

// One run of the command: Run goes from the parsed line through the inputs and the computed sheet
// to the output. Helpers that meet a usage error print it at once and return false or nullopt;
// their callers then only pass on status_, without printing again.
class Command {
public:
    // The language is settled before anything else is checked, so even a fault in the command line
    // is reported in it.
    Command(const UserSettings& user, const i18n::CommandLine& line, std::ostream& out, std::ostream& err)
        : line_(line),
          style_{i18n::ChooseLanguage(i18n::LanguageAsked(line), user.languages), user.decimalSeparator},
          out_(out),
          err_(err) {}

    int Run();

private:
    std::string operator()(Text text) const { return std::string(i18n::Translate(text, style_.language)); }

    // The message quotes what the user typed: a control character there, such as a line
    // break, is shown as '?' so that the message stays one line.
    int UsageError(const std::string& message) {
        err_ << kProgram << ": " << i18n::Printable(message) << "\n" << (*this)(Text::UsageHint) << "\n";
        // The status is stored as well as returned, because Inputs, Number and ChoiceOf have no
        // room for it in their own results.
        return status_ = kUsageError;
    }

    int Refused(const sheet::Refusal& refusal) const {
        err_ << kProgram << ": " << sheet::RefusalText(refusal, style_) << "\n";
        return kRefused;
    }

    // Not a matter of usage: the system's reason says what to mend, and --help would not help.
    int WriteFailed(std::string_view file, std::error_code error) const {
        err_ << kProgram << ": "
             << i18n::Fill((*this)(Text::CannotWrite),
                           {{"file", i18n::Printable(file)}, {"reason", SystemReason(error, style_.language)}})
             << "\n";
        return kWriteFailed;
    }

    int WriteOut(const std::string& written);

    // Reads a number into `value`; false after a usage error.
    bool Number(std::string_view option, const std::string& text, double& value) {
        const std::optional<double> number = ReadOptionNumber(text);
        if (!number) {
            UsageError(i18n::Fill((*this)(Text::NotANumber), {{"option", option}, {"text", text}}));
            return false;
        }
        // Assigned only after a successful read, so a failed one leaves the caller's value as it
        // was.
        value = *number;
        return true;
    }

    // Reads the option's last value, if given, into `value`; false after a usage error.
    bool NumberOption(std::string_view option, double& value) {
        const std::optional<std::string> text = line_.Last(option);
        // An absent option counts as success and leaves the value alone, which is how defaults
        // survive.
        return !text || Number(option, *text, value);
    }

    // The option's last value among `choices`, named by `nameOf` and compared without case; the
    // first choice when the option is not given; nullopt after a usage error.
    template <typename Choice, std::size_t count, typename NameOf>
    std::optional<Choice> ChoiceOf(std::string_view option, const Choice (&choices)[count], NameOf nameOf) {
        const std::optional<std::string> text = line_.Last(option);
        if (!text) return choices[0];
        const std::string lower = Lowered(*text);
        std::string list;
        // The list of names grows during the search and is complete only when nothing matched, the
        // one case that prints it.
        for (const Choice choice : choices) {
            const std::string name = Lowered(nameOf(choice));
            if (lower == name) return choice;
            list += (list.empty() ? "" : ", ") + name;
        }
        UsageError(i18n::Fill((*this)(Text::NotAChoice), {{"option", option}, {"text", *text}, {"choices", list}}));
        return std::nullopt;
    }

    static std::string Lowered(std::string_view text) {
        std::string lower(text);
        // Only A to Z change ('C', 67, becomes 'c', 99), whatever the locale; the bytes of other
        // UTF-8 letters pass through unharmed.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        return lower;
    }

    std::optional<sheet::SheetInputs> Inputs();

    // A reference, not a copy: the parsed line must outlive the Command.
    const i18n::CommandLine& line_;
    sheet::WriterStyle style_;
    std::ostream& out_;
    std::ostream& err_;
    // Set by UsageError alone; Run returns it after a helper has failed.
    int status_ = kDone;
};

// Checks which options are present before reading any value, so a missing or unpaired option is
// reported ahead of a malformed number. The first problem ends the reading, and one call prints at
// most one usage error.
std::optional<sheet::SheetInputs> Command::Inputs() {
    sheet::SheetInputs in;
    for (const char* option : {"--ua", "--ia"}) {
        if (!line_.Has(option)) {
            UsageError(i18n::Fill((*this)(Text::OptionMissing), {{"option", option}}));
            return std::nullopt;
        }
    }
    // True when exactly one of the two is given; both or neither is fine.
    if (line_.Has("--coil-diameter") != line_.Has("--coil-pitch")) {
        UsageError((*this)(Text::CoilNeedsBoth));
        return std::nullopt;
    }
    // The diameter alone needs checking, since the test above has made sure that the pitch comes
    // with it.
    if (line_.Has("--wire-diameter") && !line_.Has("--coil-diameter")) {
        UsageError((*this)(Text::WireNeedsFormer));
        return std::nullopt;
    }
    const auto tubeClass = ChoiceOf("--class", kTubeClasses, TubeClassName);
    if (!tubeClass) return std::nullopt;
    in.tube_class = *tubeClass;
    const auto network = ChoiceOf("--network", sheet::kNetworks, sheet::NetworkCode);
    if (!network) return std::nullopt;
    in.network = *network;
    // Filled apart from the inputs, and copied into them only if a former was asked for.
    sheet::CoilFormer former;
    // Each number option given, into its place; one a line.
    const std::pair<std::string_view, double*> numbers[] = {
        {"--ua", &in.ua_v},
        {"--ia", &in.ia_a},
        {"--q", &in.q},
        {"--load", &in.load_ohms},
        {"--cout", &in.cout_pf},
        {"--rm", &in.rm_ohms},
        {"--margin", &in.margin},
        {"--coil-diameter", &former.diameter_cm},
        {"--coil-pitch", &former.pitch_mm},
    };
    // Options not given keep the values that SheetInputs and CoilFormer start with.
    for (const auto& [option, value] : numbers) {
        if (!NumberOption(option, *value)) return std::nullopt;
    }
    // Kept out of the table so that wire_mm is assigned only when the option is given.
    if (line_.Has("--wire-diameter")) {
        double wire = 0;
        if (!NumberOption("--wire-diameter", wire)) return std::nullopt;
        former.wire_mm = wire;
    }
    if (line_.Has("--coil-diameter")) in.coil = former;
    // Every --mhz counts, in the order given, whereas the other options use their last value.
    for (const std::string& text : line_.All("--mhz")) {
        double mhz = 0;
        if (!Number("--mhz", text, mhz)) return std::nullopt;
        in.extra_mhz.push_back(mhz);
    }
    return in;
}

// The order decides which answer wins: a fault in the line comes before --help, --help before
// --version, and both before any check of values. "--help --q abc" therefore prints the help.
int Command::Run() {
    if (line_.fault) return UsageError(i18n::FaultText(*line_.fault, style_.language));
    if (line_.Has("--help") || line_.Has("-h")) return WriteOut((*this)(Text::Help));
    if (line_.Has("--version")) return WriteOut(std::string(kProgram) + " " + TUBEPI_VERSION + "\n");
    // The option is there but names no known language. Has makes it certain that Last below holds
    // a value.
    if (line_.Has("--lang") && !i18n::LanguageAsked(line_)) {
        std::string list;
        for (const i18n::Language language : i18n::Languages()) {
            list += (list.empty() ? "" : ", ") + std::string(language.code);
        }
        return UsageError(i18n::Fill((*this)(Text::NotAChoice),
                                     {{"option", "--lang"}, {"text", *line_.Last("--lang")}, {"choices", list}}));
    }
    const auto format = ChoiceOf("--format", kFormats, FormatName);
    if (!format) return status_;
    const std::optional<sheet::SheetInputs> inputs = Inputs();
    if (!inputs) return status_;
    // Read before the sheet is computed, so that a malformed number is a usage error even where
    // the inputs would be refused.
    double chartMhz = 0;
    if (!NumberOption("--chart", chartMhz)) return status_;

    const sheet::SheetResult result = sheet::ComputeSheet(*inputs);
    if (const auto* refusal = std::get_if<sheet::Refusal>(&result)) return Refused(*refusal);
    const sheet::Sheet& sheet = std::get<sheet::Sheet>(result);

    // Without --chart the first band, index 0, is charted.
    std::size_t chartBand = 0;
    if (line_.Has("--chart")) {
        // Exact comparison, with no tolerance: the number must equal a band's mhz as a double. "7"
        // and "7,0" name the same band, but 7.01 does not match a band at 7.
        const auto band = std::find_if(sheet.bands.begin(), sheet.bands.end(),
                                       [&](const sheet::BandSheet& b) { return b.mhz == chartMhz; });
        if (band == sheet.bands.end()) {
            return UsageError(i18n::Fill((*this)(Text::ChartBandUnknown), {{"mhz", *line_.Last("--chart")}}));
        }
        chartBand = static_cast<std::size_t>(band - sheet.bands.begin());
    }

    // The whole text is made before any output is touched, so a refusal or a usage error never
    // creates or changes the --output file.
    const std::string written = sheet::WriteSheet(sheet, *format, style_, chartBand);
    const std::optional<std::string> output = line_.Last("--output");
    if (!output) return WriteOut(written);
    // The char8_t string tells path that the bytes are UTF-8; from a plain string Windows would
    // read them in its own narrow encoding.
    const std::u8string utf8Path(output->begin(), output->end());
    if (const std::error_code error = platform::ReplaceFileWith(std::filesystem::path(utf8Path), written)) {
        return WriteFailed(*output, error);
    }
    return kDone;
}

// Standard output, flushed here: a full disk or a closed descriptor shows only then.
int Command::WriteOut(const std::string& written) {
    // Cleared so that a value left by an earlier call is not taken for the reason of this failure.
    errno = 0;
    out_ << written << std::flush;
    if (out_) return kDone;
    // Streams need not set errno when they fail; a general input/output error then stands in, as 0
    // would read as success.
    const int reason = errno != 0 ? errno : EIO;
    return WriteFailed((*this)(Text::StandardOutput), std::error_code(reason, std::generic_category()));
}

}  // namespace

int RunSheetCommand(const std::vector<std::string>& arguments, const UserSettings& user, std::ostream& out,
                    std::ostream& err) {
    // The parsed line is a temporary that lives until the end of this full expression, so the
    // reference inside Command stays valid throughout Run. Storing the Command in a variable first
    // would leave it dangling.
    return Command(user, i18n::ReadCommandLine(arguments, kOptions), out, err).Run();
}

}  // namespace tubepi::cli
