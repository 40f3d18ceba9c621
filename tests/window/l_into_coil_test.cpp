// SPDX-License-Identifier: GPL-3.0-or-later
// A band's L taken into the coil section over the fake window: each of the nine L fields, after
// the worked example, gives its text to the coil's L and nothing else.

#include <gtest/gtest.h>

#include "core/numeric_fields.h"
#include "fake_form.h"
#include "tests/golden/worked_example.h"
#include "window/control_table.h"
#include "window/form_behaviour.h"

namespace tubepi {
namespace {

TEST(LIntoCoilTest, EachBandsLBecomesTheCoilsLAndNothingElseChanges) {
    SetDecimalSeparator(',');
    std::vector<std::string_view> lFields;
    for (const BandResultFields& band : BandResults()) lFields.push_back(band.l);
    EXPECT_EQ(lFields, (std::vector<std::string_view>{"Edit32", "Edit7", "Edit10", "Edit13", "Edit16", "Edit19",
                                                      "Edit22", "Edit25", "Edit35"}));
    for (const BandResultFields& band : BandResults()) {
        FakeForm form;
        for (const auto& [field, text] : golden::kWorkedExample) form.Type(std::string(field), std::string(text));
        form.Type("Edit26", "10");
        form.Type("Edit27", "5");
        form.Type("Edit28", "4");
        form.Type("Edit29", "26,56");
        const auto before = form.Fields();
        EXPECT_EQ(LIntoCoil(form, band.l), "Edit27");
        auto expected = before;
        expected["Edit26"] = before.at(std::string(band.l));
        EXPECT_EQ(form.Fields(), expected) << band.l;
        EXPECT_EQ(form.Events().size(), 1u) << band.l;
    }
    SetDecimalSeparator('.');
}

}  // namespace
}  // namespace tubepi
