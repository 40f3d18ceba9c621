// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_dpi.h"

namespace {

constexpr wchar_t kDesktop[] = L"Control Panel\\Desktop";

}  // namespace

// The setting's old value, or its absence, is recorded before it is overwritten, so that the
// destructor can put it back.
UserDpi::UserDpi(DWORD dpi) {
    DWORD size = sizeof original_;
    hadSetting_ = RegGetValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &original_,
                               &size) == ERROR_SUCCESS;
    set_ = RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &dpi, sizeof dpi) == ERROR_SUCCESS;
}

// A setting that was missing before is deleted rather than written as 0.
UserDpi::~UserDpi() {
    if (hadSetting_) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &original_, sizeof original_);
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels");
    }
}
