#include "win32/print_page.h"

#include <filesystem>

#include <shellapi.h>

#include "platform/replace_file.h"
#include "sheet/writers/svg_chart.h"
#include "sheet/writers/xml_text.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

using sheet::XmlEscaped;

std::string Cells(const std::vector<std::string>& texts, std::string_view tag) {
    std::string row = "<tr>";
    for (const std::string& text : texts) row += "<" + std::string(tag) + ">" + XmlEscaped(text) + "</" + std::string(tag) + ">";
    return row + "</tr>\n";
}

}  // namespace

std::string PrintPageHtml(const PrintPage& page) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + XmlEscaped(page.title)
                       + "</title>\n<style>@page{size:A4;margin:12mm}body{font:9pt sans-serif}"
                         "table{border-collapse:collapse}td,th{border:1px solid #999;padding:1px 4px;"
                         "text-align:right}th{font-weight:normal;background:#eee}"
                         "@media print{body{-webkit-print-color-adjust:exact}}</style></head>\n"
                         "<body onload=\"window.print()\">\n<h1>"
                       + XmlEscaped(page.title) + "</h1>\n<p>";
    for (const sheet::LabelledValue& line : page.inputs) {
        html += XmlEscaped(line.label) + ": " + XmlEscaped(line.value) + "<br>\n";
    }
    html += "</p>\n<table>\n" + Cells(page.table.headers, "th");
    for (const std::vector<std::string>& row : page.table.rows) html += Cells(row, "td");
    html += "</table>\n";
    for (const std::string& note : page.table.notes) html += "<p>" + XmlEscaped(note) + "</p>\n";
    return html + sheet::chart::SvgOf(page.chart) + "</body></html>\n";
}

PrintHandOff OpenPageToPrint(HWND owner, const PrintPage& page) {
    PrintHandOff handOff;
    const std::filesystem::path file = std::filesystem::temp_directory_path(handOff.error) / "tubepi-sheet-print.html";
    if (!handOff.error) handOff.error = platform::ReplaceFileWith(file, PrintPageHtml(page));
    if (handOff.error) return handOff;
    handOff.file = file;
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    open.hwnd = owner;
    open.lpVerb = L"open";
    open.lpFile = file.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&open)) handOff.browser = open.hProcess;
    else handOff.error = {static_cast<int>(GetLastError()), std::system_category()};
    return handOff;
}

std::string ReasonOf(const std::error_code& error) {
    if (error.category() != std::system_category()) return error.message();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text, length);
    LocalFree(text);
    // The system ends its sentences with a full stop and a line break; the message goes on.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.')) reason.pop_back();
    if (reason.empty()) return error.message();
    return Narrow(reason);
}

BrowserWatch::BrowserWatch(HANDLE browser, HWND window, UINT message)
    : browser_(browser), window_(window), message_(message) {
    RegisterWaitForSingleObject(&wait_, browser_, &BrowserWatch::Ended, this, INFINITE, WT_EXECUTEONLYONCE);
}

BrowserWatch::~BrowserWatch() {
    // Waits for a report under way, which reads this object.
    if (wait_ != nullptr) UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
    CloseHandle(browser_);
}

void CALLBACK BrowserWatch::Ended(void* watch, BOOLEAN) {
    const auto& self = *static_cast<const BrowserWatch*>(watch);
    DWORD code = 0;
    if (GetExitCodeProcess(self.browser_, &code) && code != 0) PostMessageW(self.window_, self.message_, code, 0);
}

}  // namespace tubepi::win32
