// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// Wine takes the dpi from the user's settings when a program starts: the programs started while
// this lives have the dpi given.
class UserDpi {
public:
    explicit UserDpi(DWORD dpi);
    ~UserDpi();
    UserDpi(const UserDpi&) = delete;
    UserDpi& operator=(const UserDpi&) = delete;

    bool set() const { return set_; }

private:
    DWORD original_ = 0;
    bool hadSetting_ = false;
    bool set_ = false;
};
