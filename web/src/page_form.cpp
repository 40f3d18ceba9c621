// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/page_form.h"

namespace tubepi::web {

// Lets a form handler run against an in-memory copy of the fields: a text it sets is what its own
// later reads return, and a second notice or error replaces the first.
PageForm::PageForm(i18n::Language language, std::map<std::string, std::string, std::less<>> texts)
    : language_(language), texts_(std::move(texts)) {}

std::string PageForm::Text(std::string_view field) const {
    const auto found = texts_.find(field);
    return found == texts_.end() ? std::string() : found->second;
}

void PageForm::SetText(std::string_view field, std::string_view text) {
    texts_[std::string(field)] = text;
    // Setting one field twice leaves one text in the map but two entries here, in call order.
    writes_.emplace_back(field, text);
}

// The page sends a checked radio button as "1".
bool PageForm::IsChecked(std::string_view radioButton) const { return Text(radioButton) == "1"; }

void PageForm::ShowNotice(std::string_view text) { box_ = PageBox{false, std::string(text)}; }

void PageForm::ShowError(std::string_view textWithFinalPeriod) {
    box_ = PageBox{true, std::string(textWithFinalPeriod)};
}

void PageForm::Close() { closed_ = true; }

}  // namespace tubepi::web
