// tubepi-sheet run in-process: its exit status and messages for each kind of argument list, and
// an --output file that is replaced whole or not touched.

#include "cli/sheet_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/option_number.h"

namespace tubepi::cli {
namespace {

const UserSettings kEnglishUser{{"en_GB.UTF-8"}, '.'};
const UserSettings kRussianUser{{"ru_RU.UTF-8"}, ','};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunWith(const std::vector<std::string>& arguments, const UserSettings& user = kEnglishUser) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSheetCommand(arguments, user, out, err);
    return {status, out.str(), err.str()};
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(SheetCommandTest, ExitStatusAndMessage) {
    const std::string hint = "Run with --help for usage.\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string firstLine;  // of stderr
    };
    const Case cases[] = {
        {{"--ua", "2000", "--ia", "0.5", "--q", "6"}, kRefused,
         "tubepi-sheet: Q must be above 7.335 for Rl = 2740 Ω into 50 Ω"},
        {{"--ua", "0", "--ia", "0.5"}, kRefused, "tubepi-sheet: Ua must be above 0 V (given 0 V)"},
        {{"--ua", "2000", "--ia", "0.5", "--network", "pi-l", "--rm", "40"}, kRefused,
         "tubepi-sheet: Rm must be above 50 Ω and below 2740 Ω (given 40 Ω)"},
        {{"--ua", "2000", "--ia", "0.5", "--mhz", "-3"}, kRefused,
         "tubepi-sheet: A frequency must be above 0 MHz (given -3 MHz)"},
        {{}, kUsageError, "tubepi-sheet: --ua is missing"},
        {{"--ua", "2000"}, kUsageError, "tubepi-sheet: --ia is missing"},
        {{"--ua", "abc", "--ia", "1"}, kUsageError, "tubepi-sheet: --ua: 'abc' is not a number"},
        {{"--ua", "1e999", "--ia", "1"}, kUsageError, "tubepi-sheet: --ua: '1e999' is not a number"},
        {{"--ua", "nan", "--ia", "1"}, kUsageError, "tubepi-sheet: --ua: 'nan' is not a number"},
        {{"--ua", "2000", "--ia", "0,5.1"}, kUsageError, "tubepi-sheet: --ia: '0,5.1' is not a number"},
        {{"--ua", "2000", "--ia", "0.5", "--mhz", "inf"}, kUsageError, "tubepi-sheet: --mhz: 'inf' is not a number"},
        {{"--ua"}, kUsageError, "tubepi-sheet: --ua needs a value"},
        {{"--ua", "2000", "--ia", "0.5", "--bogus", "1"}, kUsageError, "tubepi-sheet: unknown option --bogus"},
        {{"--ua", "2000", "--ia", "0.5", "stray"}, kUsageError, "tubepi-sheet: unexpected value 'stray'"},
        {{"--ua", "20\n00", "--ia", "0.5"}, kUsageError, "tubepi-sheet: --ua: '20?00' is not a number"},
        {{"--ua", "2000", "--ia", "0.5", "--format", "pdf"}, kUsageError,
         "tubepi-sheet: --format: 'pdf' is not one of text, csv, json, html"},
        {{"--ua", "2000", "--ia", "0.5", "--coil-pitch", "2"}, kUsageError,
         "tubepi-sheet: --coil-diameter and --coil-pitch go together"},
        {{"--ua", "2000", "--ia", "0.5", "--wire-diameter", "1"}, kUsageError,
         "tubepi-sheet: --wire-diameter needs --coil-diameter and --coil-pitch"},
        {{"--ua", "2000", "--ia", "0.5", "--coil-diameter", "6", "--coil-pitch", "2", "--wire-diameter", "2.5"},
         kRefused, "tubepi-sheet: A 2.5 mm wire is thicker than the 2 mm winding pitch"},
        {{"--ua", "2000", "--ia", "0.5", "--coil-diameter", "6", "--coil-pitch", "2", "--wire-diameter", "0"},
         kRefused, "tubepi-sheet: The wire diameter must be above 0 mm (given 0 mm)"},
        {{"--ua", "2000", "--ia", "0.5", "--coil-diameter", "6", "--coil-pitch", "2", "--wire-diameter", "inf"},
         kUsageError, "tubepi-sheet: --wire-diameter: 'inf' is not a number"},
        {{"--ua", "2000", "--ia", "0.5", "--chart", "15"}, kUsageError,
         "tubepi-sheet: --chart: 15 MHz is not one of the sheet's frequencies"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunWith(c.arguments);
        std::string arguments;
        for (const std::string& argument : c.arguments) arguments += argument + " ";
        EXPECT_EQ(run.status, c.status) << arguments;
        EXPECT_EQ(FirstLine(run.err), c.firstLine) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        // A refusal is one line; a usage error adds the hint.
        EXPECT_EQ(run.err, c.firstLine + "\n" + (c.status == kUsageError ? hint : "")) << arguments;
    }
}

TEST(SheetCommandTest, SuccessHelpAndVersion) {
    const Outcome sheet = RunWith({"--ua", "2000", "--ia", "0,5", "--mhz", "10,1", "--chart", "10.1", "--format", "html"});
    EXPECT_EQ(sheet.status, kDone);
    EXPECT_EQ(sheet.err, "");
    EXPECT_NE(sheet.out.find("tuned to 10.1 MHz"), std::string::npos);

    const Outcome help = RunWith({"--help"});
    EXPECT_EQ(help.status, kDone);
    EXPECT_TRUE(help.out.starts_with("Usage: tubepi-sheet --ua VOLTS --ia AMPERES [options]\n"));
    EXPECT_LE(std::count(help.out.begin(), help.out.end(), '\n'), 24) << "--help fits a screen";
    EXPECT_TRUE(RunWith({"--help"}, kRussianUser).out.starts_with("Использование: tubepi-sheet"));
    EXPECT_EQ(RunWith({"--version"}).out, "tubepi-sheet " TUBEPI_VERSION "\n");
}

TEST(SheetCommandTest, LangOptionOverTheUsersLanguageForEveryMessage) {
    const std::vector<std::string> refused = {"--ua", "2000", "--ia", "0.5", "--q", "6"};
    EXPECT_TRUE(RunWith(refused, kRussianUser).err.starts_with("tubepi-sheet: Добротность Q должна быть больше 7,335"));
    std::vector<std::string> inEnglish = refused;
    inEnglish.insert(inEnglish.end(), {"--lang", "en"});
    EXPECT_TRUE(RunWith(inEnglish, kRussianUser).err.starts_with("tubepi-sheet: Q must be above 7,335"));
    EXPECT_EQ(RunWith({"--lang=ru", "--ua", "x", "--ia", "1"}).err,
              "tubepi-sheet: --ua: «x» — не число\nСправка: tubepi-sheet --help\n");
    EXPECT_EQ(FirstLine(RunWith({"--lang", "de", "--ua", "1", "--ia", "1"}, kRussianUser).err),
              "tubepi-sheet: --lang: «de» — нужно одно из: ru, en");
}

TEST(SheetCommandTest, OptionNumbersTakeAPeriodOrAComma) {
    EXPECT_EQ(ReadOptionNumber("0,5"), 0.5);
    EXPECT_EQ(ReadOptionNumber("0.1"), 0.1);
    EXPECT_EQ(ReadOptionNumber("-3"), -3.0);
    EXPECT_EQ(ReadOptionNumber("2e3"), 2000.0);
    for (const char* text : {"", "abc", "nan", "inf", "infinity", "1e999", "0x10", "1,000.5", " 5", "5 ", "+"}) {
        EXPECT_EQ(ReadOptionNumber(text), std::nullopt) << text;
    }
}

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path()
                  / ("tubepi-sheet-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "sheet.csv";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Put(const std::string& contents) { std::ofstream(file_, std::ios::binary) << contents; }

    std::string Contents() const {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(OutputFileTest, AnExistingFileIsReplacedWhole) {
    const std::string earlier(100000, 'x');  // longer than the sheet: no tail of it may stay
    Put(earlier);
    const Outcome run = RunWith({"--ua", "2000", "--ia", "0.5", "--format", "csv", "--output", file_.string()});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Contents(), RunWith({"--ua", "2000", "--ia", "0.5", "--format", "csv"}).out);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.csv"}) << "no temporary file left behind";
}

TEST_F(OutputFileTest, NothingWrittenUnlessTheRunSucceeds) {
    Put("earlier");
    for (const std::vector<std::string>& failing : std::vector<std::vector<std::string>>{
             {"--ua", "2000", "--ia", "0.5", "--q", "6"},
             {"--ua", "2000", "--ia", "zero"},
             {"--ua", "2000", "--ia", "0.5", "--chart", "13"},
         }) {
        std::vector<std::string> arguments = failing;
        arguments.insert(arguments.end(), {"--output", file_.string()});
        EXPECT_NE(RunWith(arguments).status, kDone);
        EXPECT_EQ(Contents(), "earlier");
    }
    std::filesystem::remove(file_);
    RunWith({"--ua", "2000", "--ia", "0.5", "--q", "6", "--output", file_.string()});
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(OutputFileTest, AnUnwritablePlaceIsAUsageError) {
    const std::string inMissingFolder = (folder_ / "missing" / "sheet.csv").string();
    const Outcome run = RunWith({"--ua", "2000", "--ia", "0.5", "--output", inMissingFolder});
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_TRUE(run.err.starts_with("tubepi-sheet: cannot write " + inMissingFolder + ": ")) << run.err;
}

}  // namespace
}  // namespace tubepi::cli
