#include "cli/sheet_command.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include <CLI/CLI.hpp>

#include "cli/option_number.h"
#include "cli/replace_file.h"
#include "i18n/texts.h"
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

// The options as typed; every number is read by ReadOptionNumber, not by CLI11.
struct Typed {
    std::string ua, ia, tubeClass = "AB", q, load, cout, network = "pi", rm, margin, coilDiameter, coilPitch, chart;
    std::string format = "text", output, lang;
    std::vector<std::string> mhz;
    std::string wireDiameter;
};

// The language a --lang among the arguments asks for, before anything else is read, so that
// every later message is in it.
std::optional<i18n::Language> LanguageAsked(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--lang" && i + 1 < arguments.size()) return i18n::LanguageNamed(arguments[i + 1]);
        if (arguments[i].starts_with("--lang=")) return i18n::LanguageNamed(std::string_view(arguments[i]).substr(7));
    }
    return std::nullopt;
}

class Command {
public:
    Command(const UserSettings& user, const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
        : style_{i18n::ChooseLanguage(LanguageAsked(arguments), user.languages), user.decimalSeparator},
          out_(out),
          err_(err) {}

    std::string operator()(Text text) const { return std::string(i18n::Translate(text, style_.language)); }

    // The message quotes what the user typed: a control character there, such as a line
    // break, is shown as '?' so that the message stays one line.
    int UsageError(std::string message) const {
        std::replace_if(message.begin(), message.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
        err_ << kProgram << ": " << message << "\n" << (*this)(Text::UsageHint) << "\n";
        return kUsageError;
    }

    int Refused(const sheet::Refusal& refusal) const {
        err_ << kProgram << ": " << sheet::RefusalText(refusal, style_) << "\n";
        return kRefused;
    }

    int Run(const std::vector<std::string>& arguments);

private:
    // Reads a number option into `value`; false after a usage error.
    bool Number(const std::string& option, const std::string& text, double& value) {
        const std::optional<double> number = ReadOptionNumber(text);
        if (!number) {
            status_ = UsageError(i18n::Fill((*this)(Text::NotANumber), {{"option", option}, {"text", text}}));
            return false;
        }
        value = *number;
        return true;
    }

    // The index of `text` among `choices`, compared without case; nullopt after a usage error.
    std::optional<std::size_t> Choice(const std::string& option, const std::string& text,
                                      const std::vector<std::string_view>& choices) {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        std::string list;
        std::size_t index = 0;
        for (const std::string_view choice : choices) {
            if (lower == choice) return index;
            list += (index++ > 0 ? ", " : "") + std::string(choice);
        }
        status_ = UsageError(
            i18n::Fill((*this)(Text::NotAChoice), {{"option", option}, {"text", text}, {"choices", list}}));
        return std::nullopt;
    }

    std::optional<sheet::SheetInputs> Inputs(CLI::App& app, const Typed& typed);

    sheet::WriterStyle style_;
    std::ostream& out_;
    std::ostream& err_;
    int status_ = kDone;
};

std::optional<sheet::SheetInputs> Command::Inputs(CLI::App& app, const Typed& typed) {
    sheet::SheetInputs in;
    const auto given = [&](const char* option) { return app.count(option) > 0; };
    for (const char* option : {"--ua", "--ia"}) {
        if (!given(option)) {
            status_ = UsageError(i18n::Fill((*this)(Text::OptionMissing), {{"option", option}}));
            return std::nullopt;
        }
    }
    if (given("--coil-diameter") != given("--coil-pitch")) {
        status_ = UsageError((*this)(Text::CoilNeedsBoth));
        return std::nullopt;
    }
    if (given("--wire-diameter") && !given("--coil-diameter")) {
        status_ = UsageError((*this)(Text::WireNeedsFormer));
        return std::nullopt;
    }
    if (!Number("--ua", typed.ua, in.ua_v) || !Number("--ia", typed.ia, in.ia_a)) return std::nullopt;
    const auto tubeClass = Choice("--class", typed.tubeClass, {"ab", "b", "c"});
    if (!tubeClass) return std::nullopt;
    in.tube_class = std::array{sheet::TubeClass::AB, sheet::TubeClass::B, sheet::TubeClass::C}[*tubeClass];
    const std::pair<const char*, std::pair<const std::string*, double*>> numbers[] = {
        {"--q", {&typed.q, &in.q}},           {"--load", {&typed.load, &in.load_ohms}},
        {"--cout", {&typed.cout, &in.cout_pf}}, {"--rm", {&typed.rm, &in.rm_ohms}},
        {"--margin", {&typed.margin, &in.margin}},
    };
    for (const auto& [option, place] : numbers) {
        if (given(option) && !Number(option, *place.first, *place.second)) return std::nullopt;
    }
    const auto network = Choice("--network", typed.network, {"pi", "pi-l"});
    if (!network) return std::nullopt;
    in.network = *network == 0 ? sheet::Network::Pi : sheet::Network::PiL;
    if (given("--coil-diameter")) {
        sheet::CoilFormer former;
        if (!Number("--coil-diameter", typed.coilDiameter, former.diameter_cm)
            || !Number("--coil-pitch", typed.coilPitch, former.pitch_mm)) {
            return std::nullopt;
        }
        if (given("--wire-diameter")) {
            double wire = 0;
            if (!Number("--wire-diameter", typed.wireDiameter, wire)) return std::nullopt;
            former.wire_mm = wire;
        }
        in.coil = former;
    }
    for (const std::string& text : typed.mhz) {
        double mhz = 0;
        if (!Number("--mhz", text, mhz)) return std::nullopt;
        in.extra_mhz.push_back(mhz);
    }
    return in;
}

int Command::Run(const std::vector<std::string>& arguments) {
    CLI::App app;
    app.set_help_flag();
    app.allow_extras();
    Typed typed;
    bool help = false;
    bool version = false;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    const std::pair<const char*, std::string*> options[] = {
        {"--ua", &typed.ua},         {"--ia", &typed.ia},
        {"--class", &typed.tubeClass}, {"--q", &typed.q},
        {"--load", &typed.load},     {"--cout", &typed.cout},
        {"--network", &typed.network}, {"--rm", &typed.rm},
        {"--margin", &typed.margin}, {"--coil-diameter", &typed.coilDiameter},
        {"--coil-pitch", &typed.coilPitch}, {"--chart", &typed.chart},
        {"--format", &typed.format}, {"--output", &typed.output},
        {"--lang", &typed.lang},
    };
    for (const auto& [name, place] : options) app.add_option(name, *place);
    app.add_option("--mhz", typed.mhz);
    app.add_option("--wire-diameter", typed.wireDiameter);

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch& error) {
        const std::string what = error.what();
        return UsageError(i18n::Fill((*this)(Text::ValueMissing), {{"option", what.substr(0, what.find(':'))}}));
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    if (help) {
        out_ << (*this)(Text::Help);
        return kDone;
    }
    if (version) {
        out_ << kProgram << " " << TUBEPI_VERSION << "\n";
        return kDone;
    }
    if (const std::vector<std::string> extras = app.remaining(); !extras.empty()) {
        const std::string& first = extras.front();
        if (first.starts_with('-') && first.size() > 1) {
            return UsageError(i18n::Fill((*this)(Text::UnknownOption), {{"option", first.substr(0, first.find('='))}}));
        }
        return UsageError(i18n::Fill((*this)(Text::UnexpectedValue), {{"text", first}}));
    }
    std::vector<std::string_view> languages;
    for (const i18n::Language language : i18n::Languages()) languages.push_back(language.code);
    if (!typed.lang.empty() && !Choice("--lang", typed.lang, languages)) return status_;
    // In the order of sheet::Format.
    const auto format = Choice("--format", typed.format, {"text", "csv", "json", "html"});
    if (!format) return status_;
    const std::optional<sheet::SheetInputs> inputs = Inputs(app, typed);
    if (!inputs) return status_;
    double chartMhz = 0;
    if (app.count("--chart") > 0 && !Number("--chart", typed.chart, chartMhz)) return status_;

    const sheet::SheetResult result = sheet::ComputeSheet(*inputs);
    if (const auto* refusal = std::get_if<sheet::Refusal>(&result)) return Refused(*refusal);
    const sheet::Sheet& sheet = std::get<sheet::Sheet>(result);

    std::size_t chartBand = 0;
    if (app.count("--chart") > 0) {
        const auto band = std::find_if(sheet.bands.begin(), sheet.bands.end(),
                                       [&](const sheet::BandSheet& b) { return b.mhz == chartMhz; });
        if (band == sheet.bands.end()) {
            return UsageError(i18n::Fill((*this)(Text::ChartBandUnknown), {{"mhz", typed.chart}}));
        }
        chartBand = static_cast<std::size_t>(band - sheet.bands.begin());
    }

    const std::string written = sheet::WriteSheet(sheet, static_cast<sheet::Format>(*format), style_, chartBand);
    if (app.count("--output") == 0) {
        out_ << written;
        return kDone;
    }
    const std::u8string utf8Path(typed.output.begin(), typed.output.end());
    if (const std::error_code error = ReplaceFileWith(std::filesystem::path(utf8Path), written)) {
        return UsageError(
            i18n::Fill((*this)(Text::CannotWrite), {{"file", typed.output}, {"reason", error.message()}}));
    }
    return kDone;
}

}  // namespace

int RunSheetCommand(const std::vector<std::string>& arguments, const UserSettings& user, std::ostream& out,
                    std::ostream& err) {
    return Command(user, arguments, out, err).Run(arguments);
}

}  // namespace tubepi::cli
