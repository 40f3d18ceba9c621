// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window is, with no toolkit: every control with its place, text, font, colour,
// hint and picture, the caption and the tab order. Each front end walks this table once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace tubepi {

enum class ControlKind { Label, EditField, ReadOnlyField, Button, RadioButton, PictureBox, Frame };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct FontStyle {
    int pixelSize = 11;  // character height at 96 dpi
    bool bold = true;
    bool italic = false;
    friend bool operator==(FontStyle, FontStyle) = default;
};

// Client-area pixels at 96 dpi. A label has no width or height: it sizes itself to its text.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(Rect, Rect) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(Size, Size) = default;
};

enum class Picture { None, Calculator, Eraser, Door, Schematic };

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    Rect box;
    std::string text;  // UTF-8
    FontStyle font;
    std::optional<Rgb> colour;  // none: the system's colour for window text
    std::string hint;
    Picture picture = Picture::None;
    // Fields: the labels beside the field, in reading order, whose texts name it for screen
    // readers.
    std::vector<std::string> namedBy;
};

// The bounding box of the controls; the window keeps it whatever asks for another size.
inline constexpr Size kClientSize{585, 418};

std::string_view WindowCaption(i18n::Language language = i18n::Language::Russian);

// Every control of the main window, in creation order, with its texts and hints in `language`.
const std::vector<Control>& Controls(i18n::Language language = i18n::Language::Russian);

// Nullptr for a name that is not in the table.
const Control* FindControl(std::string_view name, i18n::Language language = i18n::Language::Russian);

// The names of the focusable controls in tab order.
const std::vector<std::string>& TabOrder();

// The result fields of one band.
struct BandResultFields {
    std::string_view c1;
    std::string_view c2;
    std::string_view l;
};

// The nine bands' result fields, from 1.8 to 50 MHz.
const std::vector<BandResultFields>& BandResults();

// Labels, pictures and frames lie beneath the controls that can take the focus.
bool IsDrawnBeneath(ControlKind kind);

// What a screen reader announces: a field the texts of the labels beside it, a button its
// caption, the picture its hint; blanks collapsed. Empty for labels and frames.
std::string AccessibleName(const Control& control, i18n::Language language = i18n::Language::Russian);

}  // namespace tubepi
