// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers over a fake window: which fields each reads, empties and writes, in
// what order, and which box it shows. The calculated texts are the calculator's worked examples
// (the band values of the first one recomputed independently in exact rational arithmetic).

#include <gtest/gtest.h>

#include "core/numeric_fields.h"
#include "fake_form.h"
#include "tests/golden/worked_example.h"
#include "window/form_behaviour.h"

namespace tubepi {
namespace {

using Fields = std::map<std::string, std::string>;
using What = FakeForm::What;

// Notices are compared byte for byte, including the space before the '!'. The coil's inductance
// notice ends in a second " !", so that case spells its text out.
const std::string kZeroNotice = "Стоимость должна отличаться от нуля !";
const std::string kLowLoadNotice =
    "Критично ниское товарное сопротивление! Вычисление будет неточное!";

// Holds only the fields the golden table lists; callers lay it over Blank() to get the full set.
Fields WorkedExample() {
    Fields fields;
    for (const auto& [field, text] : golden::kWorkedExample) fields[std::string(field)] = text;
    return fields;
}

// Has the same 36 keys as FakeForm::Fields(), which reports empty fields too; a missing key would
// make the maps differ.
Fields Blank() {
    Fields fields;
    for (int number = 1; number <= 36; ++number) fields["Edit" + std::to_string(number)] = "";
    return fields;
}

// Works on its own copy, and an entry in changes wins over the one in fields. In nested calls the
// outer changes therefore win over the inner ones.
Fields With(Fields fields, const Fields& changes) {
    for (const auto& [field, text] : changes) fields[field] = text;
    return fields;
}

// Keeps order and repeats, so a field written twice shows up twice.
std::vector<std::string> WrittenFields(const std::vector<FakeForm::Event>& events) {
    std::vector<std::string> fields;
    for (const FakeForm::Event& event : events) {
        if (event.what == What::Write) fields.push_back(event.field);
    }
    return fields;
}

// Both ends of a range count: {3, 25} and {30, 35} give 23 + 6 = 29 names, in the order written.
std::vector<std::string> Edits(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<std::string> names;
    for (const auto& [first, last] : ranges) {
        for (int number = first; number <= last; ++number) {
            names.push_back("Edit" + std::to_string(number));
        }
    }
    return names;
}

// The worked example calculated, with a coil result beside it.
void CalculateWorkedExample(FakeForm& form) {
    form.Type("Edit1", "2000");
    form.Type("Edit2", "0,5");
    form.Type("Edit36", "12");
    form.Type("Edit26", "10");
    form.Type("Edit29", "26,56");
    // Edit26 and Edit29 belong to the coil section, which this handler must leave alone.
    BitBnt1Click(form);
    // 2000 / (1,46 · 0,5) = 2739,726. A failed ASSERT leaves only this helper, so the calling test
    // would carry on with the calculation's events still logged.
    ASSERT_EQ(form.Fields()["Edit3"], "2739,726");
    // The callers count events from here on, so the calculation's own must go.
    form.ForgetEvents();
}

class FormBehaviourTest : public ::testing::Test {
protected:
    // The separator is shared by the whole process: it has to be set before a handler reads "0,5",
    // and put back for the tests that run later.
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(FormBehaviourTest, PiNetworkFillsEveryResultFieldWithoutABox) {
    FakeForm form;
    CalculateWorkedExample(form);
    // Comparing the whole map also catches a write to a field outside the network section.
    EXPECT_EQ(form.Fields(), With(Blank(), With(WorkedExample(), {{"Edit1", "2000"},
                                                                 {"Edit2", "0,5"},
                                                                 {"Edit36", "12"},
                                                                 {"Edit26", "10"},
                                                                 {"Edit29", "26,56"}})));
}

TEST_F(FormBehaviourTest, EachRadioButtonChoosesItsTubeClass) {
    const struct {
        const char* radioButton;
        const char* voltage;
        const char* current;
        const char* q;
        const char* power;
        const char* load;
    } cases[] = {
        {"RadioButton1", "2000", "0,5", "12", "500", "2739,726"},
        {"RadioButton2", "2000", "0,3", "12", "360,000030517578", "4246,284"},
        {"RadioButton3", "1500", "0,3", "16", "292,5", "2500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radioButton);
        FakeForm window;
        window.Check(c.radioButton);
        window.Type("Edit1", c.voltage);
        window.Type("Edit2", c.current);
        window.Type("Edit36", c.q);
        BitBnt1Click(window);
        // The powers are 0,5, 0,6 and 0,65 of voltage times current. 360,000030517578 is 360 +
        // 2^-15, the next single-precision value above 360, and the field has to show it in that
        // form.
        EXPECT_EQ(window.Fields()["Edit4"], c.power);
        EXPECT_EQ(window.Fields()["Edit3"], c.load);
    }
}

// A calculate button first empties its section's results, so a refusal or an error leaves
// beside the new inputs only what the new outcome wrote.
TEST_F(FormBehaviourTest, PiNetworkLeavesNoEarlierResultBesideNewInputs) {
    const struct {
        const char* name;
        const char* radioButton;
        Fields inputs;
        Fields writes;
        FakeForm::Event box;
    } cases[] = {
        {"the current raised tenfold: the load is too low", "RadioButton1",
         {{"Edit2", "5"}},
         {{"Edit4", "5000"}},
         {What::Notice, {}, kLowLoadNotice}},
        {"class C at 300 V, 0,3 A", "RadioButton3",
         {{"Edit1", "300"}, {"Edit2", "0,3"}},
         {{"Edit4", "58,5"}},
         {What::Notice, {}, kLowLoadNotice}},
        {"no voltage", "RadioButton1",
         {{"Edit1", ""}},
         {{"Edit1", "0"}},
         {What::Notice, {}, kZeroNotice}},
        {"no Q", "RadioButton1",
         {{"Edit36", ""}},
         {},
         {What::Notice, {}, "Введите стоимость Q  не ниже 12 и не больше 16 !"}},
        {"a current that does not parse", "RadioButton1",
         {{"Edit2", "5,,"}},
         {},
         {What::Error, {}, "'5,,' is not a valid floating point value."}},
    };
    // A current of 5 gives 2000 / 7,3 = 274 Ω. Class C at 300 V gives 300 / (2 · 0,3) = 500 Ω,
    // which still draws the notice. In both the power is written before the load is refused, while
    // a missing Q stops the handler before any result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForm form;
        CalculateWorkedExample(form);
        form.Check(c.radioButton);
        for (const auto& [field, text] : c.inputs) form.Type(field, text);
        // Taken after the new inputs are typed, so the expected map keeps them and the coil's
        // fields.
        const Fields before = form.Fields();

        BitBnt1Click(form);
        Fields expected = before;
        for (const std::string& result : Edits({{3, 25}, {30, 35}})) expected[result] = "";
        EXPECT_EQ(form.Fields(), With(expected, c.writes));
        // The fields are emptied first, then the outcome is written and its box shown last.
        const std::vector<FakeForm::Event>& events = form.Events();
        // 29 emptied fields, the outcome's writes and one box: with one write that makes 31.
        // ASSERT, because the loop below indexes the first 29.
        ASSERT_EQ(events.size(), 29 + c.writes.size() + 1);
        EXPECT_EQ(events.back(), c.box);
        for (std::size_t i = 0; i < 29; ++i) EXPECT_EQ(events[i].text, "") << events[i].field;
    }
}

TEST_F(FormBehaviourTest, CoilCalculationEmptiesOnlyItsTurnsFirst) {
    const struct {
        const char* name;
        Fields inputs;
        Fields writes;
        std::vector<FakeForm::Event> boxes;
    } cases[] = {
        {"turns", {{"Edit27", "5"}, {"Edit28", "3"}}, {{"Edit29", "26,56"}}, {}},
        {"no length", {{"Edit27", ""}}, {{"Edit27", "0"}}, {{What::Notice, {}, kZeroNotice}}},
        {"no inductance",
         {{"Edit26", ""}},
         {{"Edit26", "0"}},
         {{What::Notice, {}, "Стоимость должна отличаться от нуля ! !"}}},
    };
    // The "no length" row leaves Edit28 blank too, and "no inductance" leaves both Edit27 and
    // Edit28 blank, yet only one "0" is written: the inputs are checked in order and the first
    // blank one ends the calculation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForm form;
        CalculateWorkedExample(form);
        for (const auto& [field, text] : c.inputs) form.Type(field, text);
        const Fields before = form.Fields();

        BitBnt4Click(form);
        EXPECT_EQ(form.Fields(), With(With(before, {{"Edit29", ""}}), c.writes));
        ASSERT_FALSE(form.Events().empty());
        // Edit29 already held 26,56, the same text as the new result, so only this first write
        // proves that it was emptied and calculated again.
        EXPECT_EQ(form.Events().front(), (FakeForm::Event{What::Write, "Edit29", ""}));
        std::vector<FakeForm::Event> boxes;
        for (const FakeForm::Event& event : form.Events()) {
            if (event.what != What::Write) boxes.push_back(event);
        }
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST_F(FormBehaviourTest, ClearButtonsEmptyTheirSectionInOrder) {
    FakeForm form;
    CalculateWorkedExample(form);
    form.Type("Edit27", "5");
    form.Type("Edit28", "3");

    BitBnt2Click(form);
    // 25 + 6 + 1 = 32 writes; Q, in Edit36, comes last.
    EXPECT_EQ(WrittenFields(form.Events()), Edits({{1, 25}, {30, 35}, {36, 36}}));
    EXPECT_EQ(form.Events().size(), 32u);
    EXPECT_EQ(form.Fields(), With(Blank(), {{"Edit26", "10"},
                                            {"Edit27", "5"},
                                            {"Edit28", "3"},
                                            {"Edit29", "26,56"}}));

    // Gives the network section something to lose, so the coil's clear button is shown to leave it
    // alone.
    form.Type("Edit1", "2000");
    form.ForgetEvents();
    BitBnt5Click(form);
    EXPECT_EQ(WrittenFields(form.Events()), Edits({{26, 29}}));
    EXPECT_EQ(form.Events().size(), 4u);
    EXPECT_EQ(form.Fields(), With(Blank(), {{"Edit1", "2000"}}));
}

TEST_F(FormBehaviourTest, ExitButtonClosesTheWindowAndNothingElse) {
    FakeForm form;
    CalculateWorkedExample(form);
    BitBnt3Click(form);
    // The form was filled first, so any clearing on exit would appear as a write before the close.
    EXPECT_EQ(form.Events(), (std::vector<FakeForm::Event>{{What::Close, {}, {}}}));
}

TEST_F(FormBehaviourTest, LeavingTheCurrentFieldPutsTwelveOnlyIntoAnEmptyQ) {
    const struct {
        const char* q;
        std::vector<FakeForm::Event> writes;
    } cases[] = {
        {"", {{What::Write, "Edit36", "12"}}},
        {"14", {}},
        {"0", {}},
        {" ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        FakeForm window;
        window.Type("Edit36", c.q);
        // Only a truly empty text is filled in; "0" and a single space count as the user's own
        // entry.
        Edit2OnExit(window);
        EXPECT_EQ(window.Events(), c.writes);
    }
}

TEST(KeyFilter, OnlyTheSixInputFieldsFilterKeys) {
    for (const char* field : {"Edit1", "Edit2", "Edit26", "Edit27", "Edit28", "Edit36"}) {
        EXPECT_TRUE(FiltersKeys(field)) << field;
    }
    // Names must match exactly: "Edit10" merely starts like "Edit1", and "edit1" differs in case.
    for (const char* field : {"Edit3", "Edit4", "Edit25", "Edit29", "Edit35", "Edit", "Edit10",
                              "edit1", "BitBtn1", "RadioButton1", ""}) {
        EXPECT_FALSE(FiltersKeys(field)) << field;
    }
}

// The typed character replaces the selection, so only the text outside it decides whether a
// separator is welcome.
TEST(KeyFilter, JudgesTheTextAsItWillBe) {
    const struct {
        const char* name;
        char separator;
        char32_t key;
        const char* textWithoutSelection;
        char32_t typed;
    } cases[] = {
        {"comma over the whole of 1,5", ',', U',', "", U','},
        {"period over the whole of 1,5", ',', U'.', "", U','},
        {"comma over the selected ,5 of 1,5", ',', U',', "1", U','},
        {"comma over the selected 5 of 1,5", ',', U',', "1,", U'\0'},
        {"period under a period separator", '.', U',', "12", U'.'},
        {"digit", ',', U'7', "1,", U'7'},
        {"backspace", ',', 8, "", 8},
        {"letter", ',', U'e', "", U'\0'},
        {"Cyrillic letter", ',', U'ж', "", U'\0'},
    };
    // U'\0' means the key is swallowed. With ",5" of "1,5" selected, "1" remains and a comma is
    // accepted; with only "5" selected, "1," already has one. Either separator key types the one
    // in force.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDecimalSeparator(c.separator);
        EXPECT_EQ(EditKeyPress(c.key, c.textWithoutSelection), c.typed);
    }
    // This test has no fixture to restore the shared separator. The checks above are EXPECTs, so a
    // failing case still gets here.
    SetDecimalSeparator('.');
}

}  // namespace
}  // namespace tubepi
