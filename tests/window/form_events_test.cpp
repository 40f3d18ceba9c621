// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's event table against its controls: every event reaches a control that can
// have it, the buttons and the schematic do what their captions and hints promise, and the band
// fields' menus offer their ways out.

#include <utility>

#include <gtest/gtest.h>

#include "fake_form.h"
#include "window/control_table.h"
#include "window/form_events.h"

namespace tubepi {
namespace {

// Cross-checks the window's event, control and band tables, so an entry that names an unknown
// control or an impossible trigger fails here. Lookups by control and trigger must return the
// action listed in the event table. Actions are then compared with their handlers by running each
// pair on two equally filled fake forms and comparing the logs.
bool CanHave(ControlKind kind, FormTrigger trigger) {
    switch (trigger) {
        case FormTrigger::Click: return kind == ControlKind::Button || kind == ControlKind::PictureBox;
        case FormTrigger::KeyPress: return kind == ControlKind::EditField;
        case FormTrigger::FocusLeft: return kind == ControlKind::EditField || kind == ControlKind::ReadOnlyField;
    }
    return false;
}

TEST(FormEvents, EveryEventReachesAControlThatCanHaveIt) {
    for (const FormEvent& event : FormEvents()) {
        SCOPED_TRACE(event.control);
        const Control* control = FindControl(event.control);
        // ASSERT, because the next check dereferences the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(CanHave(control->kind, event.trigger));
        // The lookup gives one answer, so two entries for the same control and trigger with
        // different actions would fail here.
        EXPECT_EQ(ActionAt(event.control, event.trigger), event.action);
    }
}

TEST(FormEvents, EachButtonAndTheSchematicDoWhatTheyPromise) {
    const struct {
        const char* control;
        FormAction action;
    } cases[] = {
        {"BitBtn1", FormAction::CalculateNetwork}, {"BitBtn2", FormAction::EraseNetwork},
        {"BitBtn3", FormAction::CloseWindow},      {"BitBtn4", FormAction::CalculateCoil},
        {"BitBtn5", FormAction::EraseCoil},        {"Image1", FormAction::OpenSheet},
    };
    for (const auto& c : cases) EXPECT_EQ(ActionAt(c.control, FormTrigger::Click), c.action) << c.control;
    EXPECT_EQ(ActionAt("Edit2", FormTrigger::FocusLeft), FormAction::FillInQ);
    // A control without an event of that kind gives nullopt, not a default action: a radio
    // button's click calls no handler, and of these two edit fields only Edit2 acts on losing
    // focus.
    EXPECT_EQ(ActionAt("RadioButton1", FormTrigger::Click), std::nullopt);
    EXPECT_EQ(ActionAt("Edit1", FormTrigger::FocusLeft), std::nullopt);
    const Control* checked = FindControl(kCheckedAtStart);
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->kind, ControlKind::RadioButton);
}

// Each action does just what its handler does, over a window with every input filled in.
TEST(FormEvents, PerformingAnActionRunsItsHandler) {
    const struct {
        FormAction action;
        void (*handler)(FormView&);
    } cases[] = {
        {FormAction::CalculateNetwork, BitBnt1Click}, {FormAction::EraseNetwork, BitBnt2Click},
        {FormAction::CloseWindow, BitBnt3Click},      {FormAction::CalculateCoil, BitBnt4Click},
        {FormAction::EraseCoil, BitBnt5Click},        {FormAction::FillInQ, Edit2OnExit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        FakeForm performed;
        FakeForm handled;
        // Both forms get the same texts, with the period that is in force by default. Edit36 stays
        // empty, so Edit2OnExit has a Q to fill in.
        for (FakeForm* form : {&performed, &handled}) {
            for (const auto& [field, text] : {std::pair{"Edit1", "2000"}, {"Edit2", "0.5"}, {"Edit26", "7"},
                                              {"Edit27", "5"}, {"Edit28", "3"}}) {
                form->Type(field, text);
            }
        }
        // These six actions return an empty text.
        EXPECT_EQ(Perform(c.action, performed, ""), "");
        c.handler(handled);
        // Two empty logs would compare equal and prove nothing.
        EXPECT_FALSE(handled.Events().empty());
        EXPECT_EQ(performed.Events(), handled.Events());
    }
}

TEST(FormEvents, BandFieldsOfferTheSheetAndLFieldsTheCoilToo) {
    for (const BandResultFields& band : BandResults()) {
        for (const std::string_view field : {band.c1, band.c2, band.l}) {
            SCOPED_TRACE(field);
            const auto items = ContextMenuOf(field);
            // C1 and C2 offer one item, L offers two. ASSERT, because items[0], and for L
            // items[1], are read next.
            ASSERT_EQ(items.size(), field == band.l ? 2u : 1u);
            EXPECT_EQ(items[0].text, i18n::Text::OpenSheet);
            EXPECT_EQ(items[0].action, FormAction::OpenSheet);
            if (field == band.l) {
                EXPECT_EQ(items[1].action, FormAction::LIntoCoil);
            }
        }
    }
    // Inputs, the load field, the coil's turns, a button and an empty name give no menu.
    for (const char* other : {"Edit1", "Edit3", "Edit29", "BitBtn1", ""}) EXPECT_TRUE(ContextMenuOf(other).empty()) << other;
}

}  // namespace
}  // namespace tubepi
