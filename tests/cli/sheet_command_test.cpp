// SPDX-License-Identifier: GPL-3.0-or-later
// tubepi-sheet run in-process: its exit status and messages for each kind of argument list, and
// an --output file that is replaced whole or not touched.

#include "cli/sheet_command.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/option_number.h"
#include "cli/system_reason.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tubepi::cli {
namespace {

// Runs the sheet command inside the test process and checks its exit status and both output
// streams. RunWith hands an argument list and a user's settings to RunSheetCommand with two string
// streams, and the tests compare the resulting Outcome with exact texts or their beginnings. The
// OutputFileTest cases work in a folder on disk that the fixture makes and removes, and look at
// the --output target and its neighbours after the run. Failures while writing are provoked with a
// missing folder, file permissions and a stream buffer that refuses its characters.
const UserSettings kEnglishUser{{"en_GB.UTF-8"}, '.'};
// Differs from the English user in both language and decimal separator, so a test can change one
// and see that the other stays: with --lang en this user still reads "7,335".
const UserSettings kRussianUser{{"ru_RU.UTF-8"}, ','};

// The two streams are kept apart so that a test can require a failed run to leave standard output
// empty.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The streams are new for each call, so the output of two runs can be compared text for text.
Outcome RunWith(const std::vector<std::string>& arguments, const UserSettings& user = kEnglishUser) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSheetCommand(arguments, user, out, err);
    return {status, out.str(), err.str()};
}

// Without a line break find returns npos and the whole text comes back; an empty text gives an
// empty line.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Tells two kinds of failure apart: kUsageError where the arguments cannot be understood, and
// kRefused where they were read but the values will not do, such as a Q of 6 or a negative
// frequency.
TEST(SheetCommandTest, ExitStatusAndMessage) {
    // The English wording holds for the whole table because its rows run as kEnglishUser and none
    // of them succeeds in choosing another language.
    const std::string hint = "Run with --help for usage.\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string firstLine;  // of stderr
    };
    // The pi-l row without --rm is refused with "given 300 Ω", a value that is not on its command
    // line, so the row also pins the Rm used when the option is absent.
    const Case cases[] = {
        {{"--ua", "2000", "--ia", "0.5", "--q", "6"}, kRefused,
         "tubepi-sheet: Q must be above 7.335 for Rl = 2740 Ω into 50 Ω"},
        {{"--ua", "0", "--ia", "0.5"}, kRefused, "tubepi-sheet: Ua must be above 0 V (given 0 V)"},
        {{"--ua", "2000", "--ia", "0.5", "--network", "pi-l", "--rm", "40"}, kRefused,
         "tubepi-sheet: Rm must be above 50 Ω and below 2739 Ω (given 40 Ω)"},
        // Hints that work within Q from 5 to 30, with four significant digits.
        {{"--ua", "100000", "--ia", "0.001"}, kRefused,
         "tubepi-sheet: No Q up to 30 will do for Rl = 6.849e7 Ω into 50 Ω: the load must be above 76020 Ω, "
         "or Rl below 45050 Ω"},
        {{"--ua", "100000", "--ia", "0.001", "--network", "pi-l"}, kRefused,
         "tubepi-sheet: Rm must be above 472400 Ω and below 6.849e7 Ω (given 300 Ω)"},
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
        // An option followed by another option has no value, whatever follows.
        {{"--ua", "--ia", "0.5"}, kUsageError, "tubepi-sheet: --ua needs a value"},
        {{"--ua", "2000", "--ia", "0.5", "--format", "--lang", "en"}, kUsageError,
         "tubepi-sheet: --format needs a value"},
        {{"--ua", "2000", "--ia", "0.5", "--mhz", "-h"}, kUsageError, "tubepi-sheet: --mhz needs a value"},
        {{"--help=yes"}, kUsageError, "tubepi-sheet: unexpected value 'yes'"},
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
        // The arguments are joined only to name the failing row; the row with no arguments prints
        // an empty label.
        std::string arguments;
        for (const std::string& argument : c.arguments) arguments += argument + " ";
        EXPECT_EQ(run.status, c.status) << arguments;
        EXPECT_EQ(FirstLine(run.err), c.firstLine) << arguments;
        // A partial sheet must not reach standard output before the fault is found, or a pipe
        // would pass it on.
        EXPECT_EQ(run.out, "") << arguments;
        // A refusal is one line; a usage error adds the hint.
        EXPECT_EQ(run.err, c.firstLine + "\n" + (c.status == kUsageError ? hint : "")) << arguments;
    }
}

// The earlier values would each show if they were used: the csv format, the pi network and Ua of
// 1000 all differ from what the single run asks for.
TEST(SheetCommandTest, ARepeatedOptionTakesItsLastValue) {
    const Outcome once = RunWith({"--ua", "2000", "--ia", "0.5", "--q", "14", "--network", "pi-l", "--format", "json"});
    ASSERT_EQ(once.status, kDone) << once.err;
    // Mixes the spellings "--q 6" and "--q=14", so the last value must win whichever way each was
    // written.
    const Outcome repeated = RunWith({"--ua", "1000", "--ua", "2000", "--ia", "0.5", "--q", "6", "--q=14",
                                      "--network", "pi", "--network", "pi-l", "--format", "csv", "--format", "json"});
    EXPECT_EQ(repeated.status, kDone) << repeated.err;
    EXPECT_EQ(repeated.out, once.out);
    // Only the last value is read: an earlier one that is not a number is not an error.
    EXPECT_EQ(RunWith({"--ua", "x", "--ua", "2000", "--ia", "0.5", "--format", "json", "--q", "14", "--network",
                       "pi-l"}).out,
              once.out);
    // --mhz adds a band each time.
    const Outcome bands = RunWith({"--ua", "2000", "--ia", "0.5", "--mhz", "10.1", "--mhz", "5.3", "--format", "csv"});
    // One heading line, nine bands and two added frequencies make 12 lines; had the second --mhz
    // replaced the first there would be 11.
    EXPECT_EQ(std::count(bands.out.begin(), bands.out.end(), '\n'), 1 + 9 + 2);
}

// The significant digits of a figure as the sheet writes it: "14110" has four, "2.788e6" four.
std::size_t SignificantDigits(std::string figure) {
    // Drops the exponent so that its digits are not counted: "2.788e6" becomes "2.788", then
    // "2788", which is four. Without an 'e' find returns npos and the figure stays whole.
    figure = figure.substr(0, figure.find('e'));
    std::erase_if(figure, [](char c) { return c < '0' || c > '9'; });
    // Leading zeros only place the point: "0.0001" has become "00001" here and is cut to "1". A
    // figure made of zeros alone becomes empty and counts as 0.
    figure.erase(0, figure.find_first_not_of('0'));
    // "14110" is cut to "1411". A written "1.500" therefore counts as two, so the result serves to
    // catch too many digits, not too few. On an empty text npos + 1 wraps to 0, which erases
    // nothing.
    figure.erase(figure.find_last_not_of('0') + 1);
    return figure.size();
}

// Every computed figure in four significant digits and one form (no "e+06", no "e-05"); an
// extra frequency that repeats a band is one row, and the extra rows rise after the nine.
TEST(SheetCommandTest, TheTextSheetsFiguresInOneForm) {
    // 1e6 comes before 0.0001 on the command line, so the order of the rows shows that they were
    // sorted and not left as typed.
    const Outcome run = RunWith({"--ua", "5000", "--ia", "0.5", "--mhz", "1e6", "--mhz", "0.0001", "--mhz", "14",
                                 "--mhz", "0.0001", "--lang", "en"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_EQ(run.out.find("e+"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("e-0"), std::string::npos) << run.out;
    // Starts at the Network heading, so that numbers in the part above are not taken for table
    // rows. If the heading is absent, substr gets npos and throws, which fails the test.
    std::istringstream lines(run.out.substr(run.out.find("\nNetwork\n")));
    std::vector<std::string> frequencies;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::string frequency;
        // Blank lines and lines whose first cell does not begin with a digit are headings or text
        // and are passed over. The cast matters because isdigit is undefined for a negative char,
        // which a byte of a UTF-8 letter can be.
        if (!(cells >> frequency) || !std::isdigit(static_cast<unsigned char>(frequency.front()))) continue;
        frequencies.push_back(frequency);
        // Reads the cells after the frequency. A cell without digits counts as zero and passes.
        for (std::string figure; cells >> figure;) EXPECT_LE(SignificantDigits(figure), 4u) << line;
    }
    // Eleven rows come from nine bands and five --mhz values... of which 14 is already a band and
    // 0.0001 is given twice.
    const std::vector<std::string> table = {"1.8", "3.5", "7",  "14",     "18", "21",
                                            "24.7", "28", "50", "0.0001", "1e6"};
    // The sheet repeats the same frequencies in three tables, so 33 rows are expected, in this
    // order.
    std::vector<std::string> threeTables;
    for (int i = 0; i < 3; ++i) threeTables.insert(threeTables.end(), table.begin(), table.end());
    EXPECT_EQ(frequencies, threeTables);
}

TEST(SheetCommandTest, SuccessHelpAndVersion) {
    // Commas and periods are mixed on purpose: --chart 10.1 must find the frequency given as --mhz
    // 10,1, so the two are matched as numbers and not as typed text.
    const Outcome sheet = RunWith({"--ua", "2000", "--ia", "0,5", "--mhz", "10,1", "--chart", "10.1", "--format", "html"});
    EXPECT_EQ(sheet.status, kDone);
    EXPECT_EQ(sheet.err, "");
    EXPECT_NE(sheet.out.find("tuned to 10.1 MHz"), std::string::npos);

    const Outcome help = RunWith({"--help"});
    EXPECT_EQ(help.status, kDone);
    EXPECT_TRUE(help.out.starts_with("Usage: tubepi-sheet --ua VOLTS --ia AMPERES [options]\n"));
    EXPECT_LE(std::count(help.out.begin(), help.out.end(), '\n'), 24) << "--help fits a screen";
    EXPECT_TRUE(RunWith({"--help"}, kRussianUser).out.starts_with("Использование: tubepi-sheet"));
    // TUBEPI_VERSION stands between two string literals and is joined to them by the compiler, so
    // it has to be defined as a quoted string.
    EXPECT_EQ(RunWith({"--version"}).out, "tubepi-sheet " TUBEPI_VERSION "\n");
}

// Wording and number format are settled separately: --lang changes the words, while the decimal
// separator stays that of the user's settings.
TEST(SheetCommandTest, LangOptionOverTheUsersLanguageForEveryMessage) {
    const std::vector<std::string> refused = {"--ua", "2000", "--ia", "0.5", "--q", "6"};
    EXPECT_TRUE(RunWith(refused, kRussianUser).err.starts_with("tubepi-sheet: Добротность Q должна быть больше 7,335"));
    std::vector<std::string> inEnglish = refused;
    // Only the language is overridden here, so the expected text below is English with the Russian
    // user's comma in 7,335.
    inEnglish.insert(inEnglish.end(), {"--lang", "en"});
    EXPECT_TRUE(RunWith(inEnglish, kRussianUser).err.starts_with("tubepi-sheet: Q must be above 7,335"));
    EXPECT_EQ(RunWith({"--lang=ru", "--ua", "x", "--ia", "1"}).err,
              "tubepi-sheet: --ua: «x» — не число\nСправка: tubepi-sheet --help\n");
    // "de" cannot choose a language, so the complaint about it falls back to the user's own, here
    // Russian.
    EXPECT_EQ(FirstLine(RunWith({"--lang", "de", "--ua", "1", "--ia", "1"}, kRussianUser).err),
              "tubepi-sheet: --lang: «de» — нужно одно из: ru, en");
    // The last --lang counts, for the sheet and every message; a fault before it is worded in it.
    EXPECT_EQ(FirstLine(RunWith({"--lang", "ru", "--lang", "en", "--ua", "x", "--ia", "1"}, kRussianUser).err),
              "tubepi-sheet: --ua: 'x' is not a number");
    // The reverse mixture: Russian words with the English user's period in 7.335.
    EXPECT_EQ(FirstLine(RunWith({"--lang", "en", "--lang", "ru", "--q", "6", "--ua", "2000", "--ia", "0.5"}).err),
              "tubepi-sheet: Добротность Q должна быть больше 7.335 при Rl = 2740 Ом и нагрузке 50 Ом");
    // The unknown option stands before --lang=en and is still reported in English, so the language
    // must be found before the first fault is worded. The absent --ia goes unmentioned, as the
    // unknown option is reported first.
    EXPECT_EQ(RunWith({"--watts", "--lang=en", "--ua", "2000"}, kRussianUser).err,
              "tubepi-sheet: unknown option --watts\nRun with --help for usage.\n");
    // A valid --lang earlier in the list does not help when the last one is wrong: the message is
    // in the user's English and not in the Russian asked for first.
    EXPECT_EQ(FirstLine(RunWith({"--lang", "ru", "--lang", "de", "--ua", "1", "--ia", "1"}).err),
              "tubepi-sheet: --lang: 'de' is not one of ru, en");
}

// The comparisons are exact, so "0.1" has to give the very value of the literal 0.1. A text that
// is not wholly a number gives no value, instead of a zero or the part that could be read.
TEST(SheetCommandTest, OptionNumbersTakeAPeriodOrAComma) {
    EXPECT_EQ(ReadOptionNumber("0,5"), 0.5);
    EXPECT_EQ(ReadOptionNumber("0.1"), 0.1);
    EXPECT_EQ(ReadOptionNumber("-3"), -3.0);
    EXPECT_EQ(ReadOptionNumber("2e3"), 2000.0);
    // The comma is a decimal separator and not a grouping mark, so "1,000.5" has two separators
    // and is refused. 1e999 is refused because it is beyond the range of a double.
    for (const char* text : {"", "abc", "nan", "inf", "infinity", "1e999", "0x10", "1,000.5", " 5", "5 ", "+"}) {
        EXPECT_EQ(ReadOptionNumber(text), std::nullopt) << text;
    }
}

// Gives each test an empty folder of its own, so that a leftover temporary file beside the target
// can be seen by listing it.
class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The fixture's address in the name keeps the folder apart from that of another fixture
        // alive in the same process.
        folder_ = std::filesystem::temp_directory_path()
                  / ("tubepi-sheet-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        // Only the path is set; the file does not exist until a test calls Put or the command
        // writes it.
        file_ = folder_ / "sheet.csv";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The temporary stream is closed at the end of the statement, so the contents are on disk
    // before the command runs. Binary mode keeps line ends as given.
    void Put(const std::string& contents) { std::ofstream(file_, std::ios::binary) << contents; }

    // A file that is not there reads as an empty text, so a test that cares about the difference
    // has to ask whether it exists.
    std::string Contents() const {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The directory iterator promises no order, so the result is only fit for comparing with a
    // list of at most one name.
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
    // The file is read in binary and must match the standard output text byte for byte, line ends
    // included.
    EXPECT_EQ(Contents(), RunWith({"--ua", "2000", "--ia", "0.5", "--format", "csv"}).out);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.csv"}) << "no temporary file left behind";
}

TEST_F(OutputFileTest, NothingWrittenUnlessTheRunSucceeds) {
    Put("earlier");
    // The three runs fail at different points: a Q that the load does not allow, a current that is
    // not a number, and a chart frequency that the sheet lacks.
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
    // With no earlier file, a refused run must not create one, nor leave a temporary file in the
    // folder.
    std::filesystem::remove(file_);
    RunWith({"--ua", "2000", "--ia", "0.5", "--q", "6", "--output", file_.string()});
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(Entries().empty());
}

// A failure to write is not a usage error: the system's reason, and no pointer to --help.
TEST_F(OutputFileTest, AFailureToWriteHasItsOwnStatusAndTheSystemsReason) {
    // The folder "missing" is never created, so the run also shows that the command does not make
    // parent folders for its output.
    const std::string inMissingFolder = (folder_ / "missing" / "sheet.csv").string();
    const Outcome run = RunWith({"--ua", "2000", "--ia", "0.5", "--output", inMissingFolder});
    EXPECT_EQ(run.status, kWriteFailed);
    const std::string start = "tubepi-sheet: cannot write " + inMissingFolder + ": ";
    EXPECT_TRUE(run.err.starts_with(start)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
#ifndef _WIN32
    // The exact reason is compared only here; on Windows the wording is the system's own, so the
    // checks above stop at the beginning and the line count.
    EXPECT_EQ(run.err, start + std::make_error_code(std::errc::no_such_file_or_directory).message() + "\n");
#endif
}

#ifdef _WIN32
// The system's wording comes as UTF-16: the reason is UTF-8 like the rest of the message, in
// the language asked for where the system has it, and one line.
TEST(SystemReasonTest, TheSystemsWordingInUtf8) {
    for (const i18n::Language language : {i18n::Language::Russian, i18n::Language::English}) {
        const std::string reason =
            SystemReason(std::error_code(ERROR_PATH_NOT_FOUND, std::system_category()), language);
        EXPECT_FALSE(reason.empty());
        // With MB_ERR_INVALID_CHARS and no output buffer the call returns the length needed, or 0
        // when the bytes are not valid UTF-8.
        EXPECT_NE(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, reason.data(), static_cast<int>(reason.size()),
                                      nullptr, 0),
                  0)
            << reason;
        EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
        EXPECT_NE(reason.back(), '.') << "the message goes on after the reason";
    }
}
#endif

#ifndef _WIN32

TEST_F(OutputFileTest, ALinkIsWrittenThroughAndKept) {
    Put("earlier");
    // The link is kept in another folder than its target, so a relative target resolved from the
    // wrong place would miss the file.
    std::filesystem::create_directory(folder_ / "links");
    const std::filesystem::path link = folder_ / "links" / "sheet-link.csv";
    std::filesystem::create_symlink("../sheet.csv", link);  // relative to the link's own folder
    const Outcome run = RunWith({"--ua", "2000", "--ia", "0.5", "--format", "csv", "--output", link.string()});
    ASSERT_EQ(run.status, kDone) << run.err;
    // Renaming a new file over the link's own path would leave a regular file here and the target
    // unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Contents(), RunWith({"--ua", "2000", "--ia", "0.5", "--format", "csv"}).out);
}

TEST_F(OutputFileTest, AReplacedFileKeepsItsPermissions) {
    Put("earlier");
    using std::filesystem::perms;
    // These are modes 0600 and 0740. A newly created file usually gets 0644 under the common umask
    // 022, so neither would turn up by chance if the old mode were not carried over.
    for (const perms mode : {perms::owner_read | perms::owner_write, perms::owner_all | perms::group_read}) {
        std::filesystem::permissions(file_, mode);
        ASSERT_EQ(RunWith({"--ua", "2000", "--ia", "0.5", "--output", file_.string()}).status, kDone);
        EXPECT_EQ(std::filesystem::status(file_).permissions(), mode);
    }
}

// The run in a child process as `nobody` where the tests run as root, who may write any file.
// Returns the exit status, or nothing where no ordinary user can be taken on.
std::optional<int> RunAsOrdinaryUser(const std::vector<std::string>& arguments) {
    // An ordinary user is already bound by file modes, so the run needs no child process.
    if (geteuid() != 0) return RunWith(arguments).status;
    const uid_t nobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // The group has to go first: after setuid the process no longer has the right to change
        // it. Status 125 is kept for a failed switch, so the parent can tell it from a result of
        // the command.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(125);
        // _exit ends the child without running the test's clean-up or flushing output buffers
        // copied from the parent, which would otherwise delete the folder or print twice.
        _exit(RunWith(arguments).status);
    }
    int status = 0;
    // A failed fork or wait, a child ended by a signal and status 125 all count as no result.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 125) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// As the shell's > refuses it: a file the user may not write stays as it was, its mode too.
TEST_F(OutputFileTest, AFileTheUserMayNotWriteIsRefused) {
    using std::filesystem::perms;
    Put("earlier");
    std::filesystem::permissions(folder_, perms::all);  // the folder is open: only the file's mode stops the user
    // The file must belong to the user the child becomes, because the last part of the test gives
    // back write permission to the owner only.
    if (geteuid() == 0 && chown(file_.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give the file to nobody";
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(file_, readOnly);
    const std::optional<int> status = RunAsOrdinaryUser({"--ua", "2000", "--ia", "0.5", "--output", file_.string()});
    if (!status) GTEST_SKIP() << "no ordinary user to run as (root's writes pass any file's mode)";
    EXPECT_EQ(*status, kWriteFailed);
    EXPECT_EQ(Contents(), "earlier");
    EXPECT_EQ(std::filesystem::status(file_).permissions(), readOnly);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.csv"});

    // The counterpart: the same run succeeds once the owner may write, so the refusal above came
    // from the file's mode and not from the folder or the switch of user.
    std::filesystem::permissions(file_, readOnly | perms::owner_write);
    EXPECT_EQ(RunAsOrdinaryUser({"--ua", "2000", "--ia", "0.5", "--output", file_.string()}), kDone);
    EXPECT_NE(Contents(), "earlier");
}

#else

// A read-only file is refused, as the console's > refuses it, and keeps its attribute.
TEST_F(OutputFileTest, AReadOnlyFileIsRefused) {
    Put("earlier");
    // On Windows, taking away write permission sets the file's read-only attribute, which is
    // checked again after the run.
    std::filesystem::permissions(file_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    EXPECT_EQ(RunWith({"--ua", "2000", "--ia", "0.5", "--output", file_.string()}).status, kWriteFailed);
    EXPECT_EQ(Contents(), "earlier");
    EXPECT_NE(GetFileAttributesW(file_.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.csv"});
    // The attribute is cleared before TearDown, since Windows does not ordinarily delete a
    // read-only file.
    std::filesystem::permissions(file_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

#endif

// Standard output that refuses the sheet, as a full disk does.
class FullBuffer : public std::streambuf {
protected:
    // The buffer has no space of its own, so the first character already lands here. Returning eof
    // makes the stream fail, and errno carries the reason that the expected message quotes.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

TEST(StandardOutputTest, AFailureToWriteIsReported) {
    // The sheet, the help and the version are separate things to print, and each must notice that
    // its text was not written.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--ua", "2000", "--ia", "0.5"}, {"--help"}, {"--version"}}) {
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        // Calls the command directly, because RunWith supplies a string stream that accepts
        // everything.
        EXPECT_EQ(RunSheetCommand(arguments, kEnglishUser, out, err), kWriteFailed) << arguments.front();
        EXPECT_EQ(err.str(), "tubepi-sheet: cannot write standard output: "
                                 + std::make_error_code(std::errc::no_space_on_device).message() + "\n");
    }
}

}  // namespace
}  // namespace tubepi::cli
