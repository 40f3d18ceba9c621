// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the text and HTML sheets show, laid out once: the inputs and the tube's figures as
// labelled lines, then the bands' tables, every figure already written for the reader.

#include <string>
#include <vector>

#include "sheet/sheet_model.h"
#include "sheet/writer_style.h"

namespace tubepi::sheet {

struct LabelledValue {
    std::string label;
    std::string value;  // with its unit
};

// The inputs as given, then the tube's figures.
std::vector<LabelledValue> InputLines(const Sheet& sheet, const WriterStyle& style);

// The tube's load resistance and output power.
std::vector<LabelledValue> TubeLines(const Sheet& sheet, const WriterStyle& style);

struct Column {
    std::string name;
    std::string unit;  // empty for none
};

// A column's heading with its unit: "C1, pF".
std::string HeaderOf(const Column& column);

struct BandTable {
    std::string title;
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;  // a band a row, a cell a column
    std::vector<std::string> notes;              // below the table
};

// The network (with the tapped coil's columns when a former is given), the components'
// voltages and currents, and their reactive powers. Below the network: what the harmonic
// figures assume, and a word where Rl lies outside the main window's range.
std::vector<BandTable> BandTables(const Sheet& sheet, const WriterStyle& style);

}  // namespace tubepi::sheet
