// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sheet window keeps between runs: its own inputs (not Ua, Ia, the class or Q, which
// come from the main window) and its place and size. Keys: "inputs/load", "inputs/cout",
// "inputs/network" ("pi" or "pi-l"), "inputs/rm", "inputs/margin", "inputs/coilDiameter",
// "inputs/coilPitch", "inputs/wireDiameter", "inputs/extraMhz", and "window/geometry"
// ("left,top,width,height").

#include "window/sheet_view.h"

namespace tubepi {

// Puts into the window each value of the store that its field could hold: a text typing would
// leave, or any positive number the sheet reads; a missing, broken or foreign value leaves the field as
// it was. A number stored with another decimal separator takes the one in force.
void RestoreSheetSettings(const SettingsStore& store, SheetView& view);

void SaveSheetSettings(const SheetView& view, SettingsStore& store);

}  // namespace tubepi
