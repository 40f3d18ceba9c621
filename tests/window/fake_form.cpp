// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_form.h"

#include <gtest/gtest.h>

namespace tubepi {

namespace {

// Keeps a pretend window's texts in a map and logs writes, boxes and closing in one shared list,
// so a test can check their order across kinds. A name outside Edit1 to Edit36 or the three radio
// buttons fails the running test, but the call still completes.
bool IsField(std::string_view name) {
    for (int number = 1; number <= 36; ++number) {
        if (name == "Edit" + std::to_string(number)) return true;
    }
    return false;
}

}  // namespace

std::string FakeForm::Text(std::string_view field) const {
    EXPECT_TRUE(IsField(field)) << field;
    const auto found = texts_.find(field);
    // A field nobody set reads as empty, and looking it up adds no entry.
    return found == texts_.end() ? std::string() : found->second;
}

void FakeForm::SetText(std::string_view field, std::string_view text) {
    EXPECT_TRUE(IsField(field)) << field;
    texts_[std::string(field)] = text;
    events_.push_back({What::Write, std::string(field), std::string(text)});
}

bool FakeForm::IsChecked(std::string_view radioButton) const {
    EXPECT_TRUE(radioButton == "RadioButton1" || radioButton == "RadioButton2" ||
                radioButton == "RadioButton3")
        << radioButton;
    // One name is held, so checking a radio button unchecks the others.
    return radioButton == checked_;
}

void FakeForm::ShowNotice(std::string_view text) {
    events_.push_back({What::Notice, {}, std::string(text)});
}

void FakeForm::ShowError(std::string_view textWithFinalPeriod) {
    events_.push_back({What::Error, {}, std::string(textWithFinalPeriod)});
}

void FakeForm::Close() { events_.push_back({What::Close, {}, {}}); }

std::map<std::string, std::string> FakeForm::Fields() const {
    std::map<std::string, std::string> fields;
    for (int number = 1; number <= 36; ++number) {
        const std::string name = "Edit" + std::to_string(number);
        // Reading through Text gives unset fields an empty entry, so whole maps can be compared.
        fields[name] = Text(name);
    }
    return fields;
}

}  // namespace tubepi
