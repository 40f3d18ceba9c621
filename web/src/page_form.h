// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as the page holds it: the fields' texts and the radio buttons' states that
// the page sent with an event, and what the handler did to them, in order, for the page to show.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/form_behaviour.h"

namespace tubepi::web {

struct PageBox {
    bool error = false;
    std::string text;
};

class PageForm : public FormView {
public:
    PageForm(i18n::Language language, std::map<std::string, std::string, std::less<>> texts);

    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    bool IsChecked(std::string_view radioButton) const override;
    void ShowNotice(std::string_view text) override;
    void ShowError(std::string_view textWithFinalPeriod) override;
    void Close() override;
    i18n::Language Language() const override { return language_; }

    const std::vector<std::pair<std::string, std::string>>& Writes() const { return writes_; }
    const std::optional<PageBox>& Box() const { return box_; }
    bool Closed() const { return closed_; }

private:
    i18n::Language language_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<std::pair<std::string, std::string>> writes_;
    std::optional<PageBox> box_;
    bool closed_ = false;
};

}  // namespace tubepi::web
