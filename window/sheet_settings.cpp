// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/numeric_fields.h"
#include "sheet/sheet_model.h"
#include "window/sheet_controls.h"

namespace tubepi {

namespace {

namespace name = sheet_control;

constexpr std::pair<std::string_view, std::string_view> kRememberedFields[] = {
    {"inputs/load", name::kLoad},
    {"inputs/cout", name::kCout},
    {"inputs/rm", name::kRm},
    {"inputs/margin", name::kMargin},
    {"inputs/coilDiameter", name::kCoilDiameter},
    {"inputs/coilPitch", name::kCoilPitch},
    {"inputs/wireDiameter", name::kWireDiameter},
    {"inputs/extraMhz", name::kExtraMhz},
};
constexpr std::string_view kNetworkKey = "inputs/network";
constexpr std::string_view kGeometryKey = "window/geometry";

// Longer than any number anyone types into these fields.
constexpr std::size_t kLongestText = 64;
// Beyond any screen; a front end still keeps the window on one.
constexpr int kFarthest = 100000;

// The text as typing it key by key into the field would leave it; nullopt where a key would be
// refused.
std::optional<std::string> AsTyped(std::string_view stored) {
    if (stored.size() > kLongestText) return std::nullopt;
    std::string typed;
    for (const char c : stored) {
        const char32_t key = FilterNumericKey(static_cast<unsigned char>(c), typed);
        // Backspace passes the filter, but a stored text holds no keys that edit it.
        if (key == U'\0' || key == U'\b' || key > 0x7F) return std::nullopt;
        typed += static_cast<char>(key);
    }
    return typed;
}

// A positive number the sheet reads, however it came into the field (pasted, as "7.5e1"), with
// the decimal separator in force. A sign or zero is never needed: a key types the value then.
std::optional<std::string> AsNumber(std::string_view stored) {
    std::string text(stored);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }, DecimalSeparator());
    try {
        const auto value = static_cast<double>(ParseNumber(text));
        if (std::isfinite(value) && value > 0) return text;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

std::optional<WindowGeometry> GeometryOf(std::string_view stored) {
    std::array<int, 4> values{};
    const char* at = stored.data();
    const char* end = stored.data() + stored.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && (at == end || *at++ != ',')) return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc() || values[i] < -kFarthest || values[i] > kFarthest) return std::nullopt;
        at = next;
    }
    const WindowGeometry geometry{values[0], values[1], values[2], values[3]};
    if (at != end || geometry.width < kSheetMinimumWidth || geometry.height < kSheetMinimumHeight) return std::nullopt;
    return geometry;
}

}  // namespace

void RestoreSheetSettings(const SettingsStore& store, SheetView& view) {
    for (const auto& [key, field] : kRememberedFields) {
        const std::optional<std::string> stored = store.Read(key);
        if (!stored) continue;
        std::optional<std::string> text = AsTyped(*stored);
        if (!text) text = AsNumber(*stored);
        if (text) view.SetText(field, *text);
    }
    if (const std::optional<std::string> network = store.Read(kNetworkKey)) {
        for (int item = 0; item < std::ssize(sheet::kNetworks); ++item) {
            if (*network == sheet::NetworkCode(sheet::kNetworks[item])) view.SetChoice(name::kNetwork, item);
        }
    }
    if (const std::optional<std::string> stored = store.Read(kGeometryKey)) {
        if (const std::optional<WindowGeometry> geometry = GeometryOf(*stored)) view.SetGeometry(*geometry);
    }
}

void SaveSheetSettings(const SheetView& view, SettingsStore& store) {
    for (const auto& [key, field] : kRememberedFields) store.Write(key, view.Text(field));
    store.Write(kNetworkKey, sheet::NetworkCode(view.Choice(name::kNetwork) == 1 ? sheet::Network::PiL : sheet::Network::Pi));
    const WindowGeometry g = view.Geometry();
    store.Write(kGeometryKey, std::to_string(g.left) + "," + std::to_string(g.top) + "," + std::to_string(g.width)
                                  + "," + std::to_string(g.height));
}

}  // namespace tubepi
