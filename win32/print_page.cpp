#include "win32/print_page.h"

#include <filesystem>

#include <shellapi.h>

#include "cli/replace_file.h"
#include "sheet/writers/svg_chart.h"
#include "sheet/writers/xml_text.h"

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

std::error_code OpenPageToPrint(HWND owner, const PrintPage& page) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::temp_directory_path(error) / "tubepi-sheet-print.html";
    if (!error) error = cli::ReplaceFileWith(file, PrintPageHtml(page));
    if (error) return error;
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute's old convention: more than 32 is success.
    if (opened > 32) return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

}  // namespace tubepi::win32
