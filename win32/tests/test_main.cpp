// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests assert the Russian window's texts whatever languages the user of the test
// machine has; a test of another language sets it for itself and puts Russian back.

#include <gtest/gtest.h>

#include "i18n/program_language.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tubepi::i18n::SetProgramLanguage(tubepi::i18n::Language::Russian);
    return RUN_ALL_TESTS();
}
