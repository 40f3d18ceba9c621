// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real window, shown in this process and driven with the messages a user's input makes.

#include <map>
#include <string>
#include <string_view>

#include <windows.h>

#include "i18n/program_language.h"
#include "win32/main_window.h"

enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class ShownForm {
public:
    ShownForm();

    tubepi::win32::TForm1& form() { return form_; }
    HWND window() const { return form_.Window(); }
    HWND control(std::string_view name) const { return form_.ChildWindow(name); }
    // The table's name of a child window; empty for any other window.
    std::string nameOf(HWND window) const;
    std::string focusName() const { return nameOf(GetFocus()); }

    std::string text(std::string_view field) const { return form_.Text(field); }
    // The hints of the form's tool tips, by the name of their control.
    std::map<std::string, std::string> hints() const;
    void setText(std::string_view field, std::string_view utf8);

    // Each character reaches the field as the WM_CHAR that a key press would bring.
    void type(std::u16string_view characters);
    // Gives the field the focus and types into it.
    void typeInto(std::string_view field, std::u16string_view characters);
    // A key press with the keyboard state that the modifiers make, through the message loop.
    void press(UINT virtualKey, unsigned modifiers = kNoModifier);
    void click(std::string_view control);
    void focus(std::string_view control);

    // Runs the message loop until the queue is empty.
    void pump();

private:
    tubepi::win32::TForm1 form_;
};

void SetClipboardText(std::u16string_view text);

// The windows made while this lives speak the language given; they speak Russian again after.
class SpokenLanguage {
public:
    explicit SpokenLanguage(tubepi::i18n::Language language) { tubepi::i18n::SetProgramLanguage(language); }
    ~SpokenLanguage() { tubepi::i18n::SetProgramLanguage(tubepi::i18n::Language::Russian); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};
