// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// N_ marks a text that a user reads, written in Russian, the program's own language: the
// translation template takes every text so marked (xgettext --keyword=N_), and the text stays
// as written, to be looked up in the user's language where it is shown.
#define N_(text) text
