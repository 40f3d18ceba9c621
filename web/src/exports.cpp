// SPDX-License-Identifier: GPL-3.0-or-later
// What the page asks of the C++ side, as C functions over JSON texts: the windows' descriptions,
// the language and the events of both windows. The page paints what these return and decides
// nothing itself. A returned text stays valid until the next call.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric_fields.h"
#include "i18n/decimal_separator.h"
#include "i18n/language.h"
#include "i18n/texts.h"
#include "sheet/writer_style.h"
#include "window/box_texts.h"
#include "window/control_table.h"
#include "window/form_behaviour.h"
#include "window/form_events.h"
#include "window/sheet_behaviour.h"
#include "window/sheet_controls.h"
#include "window/sheet_inputs.h"
#include "web/src/page_form.h"
#include "web/src/page_sheet.h"

namespace tubepi::web {
namespace {

using nlohmann::json;

// Owns the characters behind the returned pointers. A string local to an export would be destroyed
// before the page could read it.
std::string reply;

// The JSON library's dump() throws by default on a string that is not valid UTF-8, so texts put
// into a value must be UTF-8.
const char* Reply(const json& value) {
    reply = value.dump();
    return reply.c_str();
}

// An unknown code falls back to English, so the exports always have a language to work in.
i18n::Language LanguageOf(const char* code) {
    return i18n::LanguageNamed(code).value_or(i18n::Language::English);
}

// The page matches on these words, so changing one means changing the page too. The switch has no
// default, which lets the compiler warn when a new kind is left out; the empty string covers a
// value outside the enumeration.
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "label";
        case ControlKind::EditField: return "edit";
        case ControlKind::ReadOnlyField: return "result";
        case ControlKind::Button: return "button";
        case ControlKind::RadioButton: return "radio";
        case ControlKind::PictureBox: return "picture";
        case ControlKind::Frame: return "frame";
    }
    return "";
}

const char* PictureName(Picture picture) {
    switch (picture) {
        case Picture::None: return "";
        case Picture::Calculator: return "calculator";
        case Picture::Eraser: return "eraser";
        case Picture::Door: return "door";
        case Picture::Schematic: return "schematic";
    }
    return "";
}

// The page's names of the event table's actions and triggers.
struct NamedAction {
    FormAction action;
    const char* name;
};
// Read in both directions: ActionName sends these names out in the description and ActionNamed
// turns them back when an event arrives. An action without an entry would go out as an empty name
// and could not be performed.
constexpr NamedAction kActionNames[] = {
    {FormAction::CalculateNetwork, "calculateNetwork"}, {FormAction::EraseNetwork, "eraseNetwork"},
    {FormAction::CloseWindow, "closeWindow"},           {FormAction::CalculateCoil, "calculateCoil"},
    {FormAction::EraseCoil, "eraseCoil"},               {FormAction::FillInQ, "fillInQ"},
    {FormAction::FilterTypedKey, "filterTypedKey"},     {FormAction::LIntoCoil, "lIntoCoil"},
    {FormAction::OpenSheet, "openSheet"},
};

const char* ActionName(FormAction action) {
    for (const NamedAction& named : kActionNames) {
        if (named.action == action) return named.name;
    }
    return "";
}

// Comparing through string_view compares the characters, not the pointers. An unknown name gives
// nullopt, and tubepi_main_event then performs nothing.
std::optional<FormAction> ActionNamed(std::string_view name) {
    for (const NamedAction& named : kActionNames) {
        if (named.name == name) return named.action;
    }
    return std::nullopt;
}

const char* TriggerName(FormTrigger trigger) {
    switch (trigger) {
        case FormTrigger::Click: return "click";
        case FormTrigger::KeyPress: return "keyPress";
        case FormTrigger::FocusLeft: return "focusLeft";
    }
    return "";
}

const char* SheetKindName(SheetControlKind kind) {
    switch (kind) {
        case SheetControlKind::Label: return "label";
        case SheetControlKind::NumberField: return "number";
        case SheetControlKind::Choice: return "choice";
        case SheetControlKind::Button: return "button";
        case SheetControlKind::Table: return "table";
        case SheetControlKind::Chart: return "chart";
        case SheetControlKind::Notice: return "notice";
    }
    return "";
}

// Eight bytes hold the hash sign, six hexadecimal digits and the terminator, provided each
// component is within 0 to 255: 128, 0, 0 becomes #800000. No colour gives an empty string.
std::string Colour(const std::optional<Rgb>& colour) {
    if (!colour) return {};
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->red, colour->green, colour->blue);
    return text;
}

json MainWindow(i18n::Language language) {
    json controls = json::array();
    for (const Control& control : Controls(language)) {
        // Braced numbers turn into JSON arrays, so the page reads box and font by position: left,
        // top, width, height, then pixel size, bold, italic.
        controls.push_back({{"name", control.name},
                            {"kind", KindName(control.kind)},
                            {"box", {control.box.left, control.box.top, control.box.width, control.box.height}},
                            {"text", control.text},
                            {"font", {control.font.pixelSize, control.font.bold, control.font.italic}},
                            {"colour", Colour(control.colour)},
                            {"hint", control.hint},
                            {"picture", PictureName(control.picture)},
                            {"accessibleName", AccessibleName(control, language)},
                            {"beneath", IsDrawnBeneath(control.kind)}});
    }
    json events = json::array();
    for (const FormEvent& event : FormEvents()) {
        events.push_back({{"control", event.control}, {"trigger", TriggerName(event.trigger)},
                          {"action", ActionName(event.action)}});
    }
    // Starts as an object so that it is written as {} even when no control has a menu. A control
    // without items gets no entry, and the page must read a missing name as no menu.
    json menus = json::object();
    for (const Control& control : Controls(language)) {
        json items = json::array();
        for (const MenuItem& item : ContextMenuOf(control.name)) {
            items.push_back({{"text", i18n::Translate(item.text, language)}, {"action", ActionName(item.action)}});
        }
        if (!items.empty()) menus[control.name] = items;
    }
    return {{"caption", WindowCaption(language)},
            {"size", {kClientSize.width, kClientSize.height}},
            {"controls", controls},
            {"tabOrder", TabOrder()},
            {"checkedAtStart", kCheckedAtStart},
            {"events", events},
            {"menus", menus}};
}

json SheetWindowDescription(i18n::Language language) {
    json controls = json::array();
    for (const SheetControl& control : SheetControls(language)) {
        controls.push_back({{"name", control.name},
                            {"kind", SheetKindName(control.kind)},
                            {"text", control.text},
                            {"items", control.items},
                            {"accessibleName", control.accessibleName},
                            {"place", {control.place.row, control.place.column, control.place.rowSpan,
                                       control.place.columnSpan}},
                            {"labelFor", control.labelFor},
                            {"colour", Colour(control.colour)},
                            {"needsSheet", control.needsSheet}});
    }
    // The two iterators come from separate calls, so SheetTabOrder must refer to the same lasting
    // sequence each time; SheetNumberFields likewise.
    std::vector<std::string> tabOrder(SheetTabOrder().begin(), SheetTabOrder().end());
    std::vector<std::string> numberFields(SheetNumberFields().begin(), SheetNumberFields().end());
    return {{"caption", SheetCaption(language)},
            {"columns", kSheetGridColumns},
            {"headingColumns", kSheetTableHeadingColumns},
            {"controls", controls},
            {"tabOrder", tabOrder},
            {"numberFields", numberFields}};
}

TextMap TextsOf(const char* fields) {
    TextMap texts;
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object,
    // so the result is an empty map instead of a throw.
    const json parsed = json::parse(fields, nullptr, false);
    if (!parsed.is_object()) return texts;
    for (const auto& [name, value] : parsed.items()) {
        // Values of other types are skipped, so a number sent without quotes leaves its field
        // absent from the map.
        if (value.is_string()) texts[name] = value.get<std::string>();
    }
    return texts;
}

json FormReply(const PageForm& form, std::string_view focus = {}) {
    json writes = json::array();
    // Because writes is an array, each pair is appended as [field, text]; on a JSON object
    // push_back would take the same pair as a member. The order of the writes is kept.
    for (const auto& [field, text] : form.Writes()) writes.push_back({field, text});
    json result = {{"writes", writes}, {"close", form.Closed()}};
    // Present only when there is a message to show, as focus is only when there is a control to go
    // to, so the page has to test for both keys.
    if (form.Box()) result["box"] = {{"error", form.Box()->error}, {"text", form.Box()->text}};
    if (!focus.empty()) result["focus"] = focus;
    return result;
}

// The sheet window open in the page, if any.
struct OpenSheet {
    i18n::Language language;
    PageSheet view;
    PageSettings settings;
    // Declared last so that it is destroyed first, while the view and the settings it was
    // constructed with still exist.
    std::unique_ptr<SheetWindow> window;
};
// At most one sheet is open at a time. It is null before the first opening and again after
// closing.
std::unique_ptr<OpenSheet> openSheet;

const char* OutcomeName(KeyOutcome outcome) {
    switch (outcome) {
        case KeyOutcome::Ignored: return "";
        case KeyOutcome::Handled: return "handled";
        case KeyOutcome::MoveOn: return "moveOn";
    }
    return "";
}

// The state the behaviour last showed, what it asked of the page, and what became of a key.
json SheetState(OpenSheet& sheet, KeyOutcome key = KeyOutcome::Ignored) {
    PageSheet& view = sheet.view;
    json result = {{"texts", view.texts},
                   {"choices", view.choices},
                   {"refusal", view.refusal},
                   {"tubeFigures", view.tubeFigures},
                   {"table", {{"headers", view.table.headers}, {"rows", view.table.rows}, {"notes", view.table.notes}}},
                   {"row", view.selectedRow},
                   {"chart", view.chartSvg},
                   {"enabled", view.actionsEnabled},
                   {"closed", view.closed},
                   {"key", OutcomeName(key)}};
    // The optional parts below appear only when the behaviour asked for them; a missing key means
    // there is nothing to do.
    if (view.clipboard) result["clipboard"] = *view.clipboard;
    if (view.error) result["error"] = *view.error;
    if (auto download = view.TakeDownload(sheet.language)) result["download"] = {{"name", download->name}, {"bytes", download->bytes}};
    if (view.print) {
        json inputs = json::array();
        for (const sheet::LabelledValue& input : view.print->inputs) inputs.push_back({input.label, input.value});
        result["print"] = {{"title", view.print->title}, {"inputs", inputs}};
    }
    // Sent only with the last reply, for the page to keep and hand back to tubepi_sheet_open.
    if (view.closed) result["settings"] = sheet.settings.values;
    // Comes after everything above has been copied into the result, so that no request is dropped
    // before the page gets it.
    view.ForgetRequests();
    return result;
}

}  // namespace
}  // namespace tubepi::web

using namespace tubepi;
using namespace tubepi::web;

extern "C" {

// The language to speak: the one asked for if tubepi has it, else the first of the browser's
// (one a line) that it has, else English.
EMSCRIPTEN_KEEPALIVE const char* tubepi_language(const char* asked, const char* browserLanguages) {
    std::vector<std::string> languages;
    std::string line;
    // The terminator ends a line just as a newline does, so the last language needs no newline
    // after it. Blank lines are skipped: "uk\n\nde" gives uk and de.
    for (const char* at = browserLanguages;; ++at) {
        if (*at == '\n' || *at == '\0') {
            if (!line.empty()) languages.push_back(line);
            line.clear();
            if (*at == '\0') break;
        } else {
            line += *at;
        }
    }
    // A browser always names a language; with none, English as for unknown ones.
    if (languages.empty()) languages.push_back("en");
    // Goes out as the bare code, without the quotes that Reply would put around a JSON text.
    reply = std::string(i18n::ChooseLanguage(i18n::LanguageNamed(asked), languages).code);
    return reply.c_str();
}

// The windows' descriptions in a language, with the decimal separator of the language's number
// format as the browser writes it ("," or "."), which the fields are read and written with.
EMSCRIPTEN_KEEPALIVE const char* tubepi_describe(const char* language, const char* separatorSetting) {
    const i18n::Language spoken = LanguageOf(language);
    // The separator stays in force after this call and the later events work with it, so a change
    // of language or number format needs a new description first.
    SetDecimalSeparator(i18n::SeparatorOfSetting(separatorSetting));
    json languages = json::array();
    for (const i18n::Language& known : i18n::Languages()) languages.push_back(known.code);
    // The separator is read back instead of echoing the argument, so the page learns the one that
    // the rule settled on.
    return Reply({{"language", spoken.code},
                  {"languages", languages},
                  {"separator", std::string(1, DecimalSeparator())},
                  {"boxTitle", ApplicationTitle("tubepi")},
                  {"main", MainWindow(spoken)},
                  {"sheet", SheetWindowDescription(spoken)}});
}

// An action of the main window's event table, by its name in the description, over the fields'
// texts (and "1" for the checked radio button), for the control the event came from.
EMSCRIPTEN_KEEPALIVE const char* tubepi_main_event(const char* language, const char* action, const char* fields,
                                                   const char* control) {
    // The form is built afresh for each event and nothing is kept between calls, so the page must
    // send the current texts every time.
    PageForm form(LanguageOf(language), TextsOf(fields));
    std::string_view focus;
    if (const auto named = ActionNamed(action)) focus = Perform(*named, form, control);
    return Reply(FormReply(form, focus));
}

// The character a filtered field inserts for a typed key, 0 for none.
EMSCRIPTEN_KEEPALIVE int tubepi_key(int key, const char* textWithoutSelection) {
    return static_cast<int>(EditKeyPress(static_cast<char32_t>(key), textWithoutSelection));
}

// Opens the sheet window over the main window's fields, with the settings the page kept.
EMSCRIPTEN_KEEPALIVE const char* tubepi_sheet_open(const char* language, const char* mainFields,
                                                   const char* settings) {
    const i18n::Language spoken = LanguageOf(language);
    // Replaces a sheet that is still open, so nothing carries over from it except what the page
    // passes in as settings.
    openSheet = std::make_unique<OpenSheet>();
    openSheet->language = spoken;
    // Filled before the window is constructed, because its constructor is handed these settings.
    openSheet->settings.values = TextsOf(settings);
    openSheet->window = std::make_unique<SheetWindow>(openSheet->view, openSheet->settings, spoken);
    const PageForm main(spoken, TextsOf(mainFields));
    // The main window's form is needed only to work out the inputs; it is gone when this call
    // returns.
    openSheet->window->Open(MainInputsOf(main));
    return Reply(SheetState(*openSheet));
}

// An event of the open sheet window: "input" with the fields' texts and choices, "row" with the
// row's index, "key" with the key and the focused control, or a button's name ("SheetSaveCsv",
// ...); "closing" when it goes however asked.
EMSCRIPTEN_KEEPALIVE const char* tubepi_sheet_event(const char* event, const char* argument) {
    // An event that arrives when no sheet is open, such as one sent after closing, is answered
    // with an empty object.
    if (!openSheet) return Reply(json::object());
    SheetWindow& window = *openSheet->window;
    PageSheet& view = openSheet->view;
    const std::string_view name = event;
    KeyOutcome outcome = KeyOutcome::Ignored;
    if (name == "input") {
        const json parsed = json::parse(argument, nullptr, false);
        if (parsed.is_object()) {
            for (const auto& [control, value] : parsed.items()) {
                // Strings are field texts and integers are choices; other types are ignored.
                // Controls that are not mentioned keep their earlier values.
                if (value.is_string()) view.texts[control] = value.get<std::string>();
                else if (value.is_number_integer()) view.choices[control] = value.get<int>();
            }
        }
        // Called once, after all values are stored, so the behaviour sees the complete set and not
        // a half-updated one.
        window.InputChanged();
    } else if (name == "row") {
        // strtoul gives 0 for a text that does not start with a number, which selects the first
        // row.
        window.RowSelected(static_cast<std::size_t>(std::strtoul(argument, nullptr, 10)));
    } else if (name == "key") {
        // {"key": "Enter" or "Escape", "focus": the focused control's name}
        const json parsed = json::parse(argument, nullptr, false);
        // The object test must come first, since value() throws on anything else. A missing focus
        // defaults to null, which is not a string, so the key is then left as ignored.
        if (parsed.is_object() && parsed.value("focus", json()).is_string()) {
            // Whatever is not Escape counts as Enter, a missing key included.
            const SheetKey key = parsed.value("key", "") == "Escape" ? SheetKey::Escape : SheetKey::Enter;
            outcome = window.KeyPressed(key, parsed["focus"].get<std::string>());
        }
    } else {
        // Every remaining name ends up here, "closing" too, so SheetActionOf has to accept names
        // that belong to no button.
        window.Pressed(SheetActionOf(name));
    }
    // Two ways lead here: the behaviour closed the sheet while handling the event, or the page
    // reports that the window is going. Closing() runs in both.
    if (view.closed || name == "closing") {
        window.Closing();
        // Set before the state is taken, because SheetState adds the settings only for a closed
        // view.
        view.closed = true;
        // The state is gathered while the sheet still exists and kept in a copy, then put back
        // into reply after the sheet is destroyed, so the returned text does not depend on what
        // its destruction does.
        const std::string state = Reply(SheetState(*openSheet, outcome));
        openSheet.reset();
        reply = state;
        return reply.c_str();
    }
    return Reply(SheetState(*openSheet, outcome));
}

}  // extern "C"
