// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "window/form_behaviour.h"

namespace tubepi {

// A window of named fields and one checked radio button that records, in order, every text
// written, every box shown and a close.
class FakeForm final : public FormView {
public:
    enum class What { Write, Notice, Error, Close };

    struct Event {
        What what;
        std::string field;  // writes only
        std::string text;
        friend bool operator==(const Event&, const Event&) = default;
        friend void PrintTo(const Event& event, std::ostream* out) {
            constexpr const char* kWhat[] = {"write", "notice", "error", "close"};
            *out << kWhat[static_cast<int>(event.what)] << ' ' << event.field << " \"" << event.text
                 << '"';
        }
    };

    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    bool IsChecked(std::string_view radioButton) const override;
    void ShowNotice(std::string_view text) override;
    void ShowError(std::string_view textWithFinalPeriod) override;
    void Close() override;

    // Sets a field without recording it, as the user typing would.
    void Type(const std::string& field, const std::string& text) { texts_[field] = text; }
    void Check(std::string radioButton) { checked_ = std::move(radioButton); }

    // Every field named Edit1 ... Edit36 with its text, empty ones included.
    std::map<std::string, std::string> Fields() const;
    const std::vector<Event>& Events() const { return events_; }
    void ForgetEvents() { events_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::string checked_ = "RadioButton1";
    std::vector<Event> events_;
};

}  // namespace tubepi
