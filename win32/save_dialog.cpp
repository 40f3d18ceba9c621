// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/save_dialog.h"

#include <commdlg.h>

#include "win32/wide_text.h"

namespace tubepi::win32 {

// Runs the Windows Save As dialog for one kind of sheet file, in a single call that blocks until
// the user answers, with one buffer carrying the proposed name in and the chosen path out.
std::optional<std::string> AskSaveFileName(HWND owner, std::string_view proposedName, SaveKind kind) {
    // Filters are pairs of null-ended texts, the list ended by one more null.
    static constexpr wchar_t kCsvFilter[] = L"CSV (*.csv)\0*.csv\0";
    static constexpr wchar_t kHtmlFilter[] = L"HTML (*.html)\0*.html\0";
    std::wstring file = Widen(proposedName);
    file.resize(MAX_PATH * 4, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kind == SaveKind::Csv ? kCsvFilter : kHtmlFilter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = kind == SaveKind::Csv ? L"csv" : L"html";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    // The buffer still has its full padded length; cutting at the first null keeps the padding out
    // of the returned path.
    file.resize(wcsnlen(file.c_str(), file.size()));
    return Narrow(file);
}

}  // namespace tubepi::win32
