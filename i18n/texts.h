// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts in the user's language. Each is written in Russian in the code and looked
// up in the translation file of the language asked for. The builder's sheet, its refusals, the
// command line's messages and the sheet window have their texts named in one table here. A text
// may hold named places, such as {value}, that Fill replaces with figures already written in the
// reader's style.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/language.h"

namespace tubepi::i18n {

enum class Text {
    // The sheet's headings and the inputs.
    SheetTitle,
    AnodeVoltage,
    AnodeCurrent,
    TubeClass,
    LoadedQ,
    Load,
    OutputCapacitance,
    NetworkKind,
    PiNetwork,
    PiLNetwork,
    IntermediateResistance,
    Margin,
    CoilFormer,
    LoadResistance,
    OutputPower,
    // Units.
    Volt,
    Ampere,
    Ohm,
    Watt,
    Picofarad,
    Microhenry,
    Megahertz,
    Centimetre,
    Millimetre,
    Decibel,
    Var,
    // The tables and their columns.
    NetworkTable,
    StressTable,
    ReactivePowerTable,
    Frequency,
    C1,
    C1Net,
    L,
    C2,
    L2,
    Harmonic2,
    Harmonic3,
    C1Peak,
    C1Rating,
    C2Peak,
    C2Rating,
    C1Current,
    LCurrent,
    C2Current,
    L2Current,
    C1Power,
    LPower,
    C2Power,
    L2Power,
    TapTurns,
    TapLength,
    L2Turns,
    L2Length,
    WontTune,
    WontTuneNote,
    TapsNote,
    CoilModelNote,
    RlOutsideWindowNote,
    HarmonicSourceNote,
    // The response chart.
    ChartTitle,
    FrequencyAxis,
    AttenuationAxis,
    SecondHarmonicMark,
    ThirdHarmonicMark,
    // Why a design is refused.
    VoltageNotPositive,
    CurrentNotPositive,
    QOutOfRange,
    LoadNotPositive,
    CoutNegative,
    MarginBelowOne,
    FrequencyNotPositive,
    CoilDiameterNotPositive,
    CoilPitchNotPositive,
    PiLNeedsRlAboveLoad,
    WireNotPositive,
    WireThickerThanPitch,
    RmOutsideRange,
    QTooLow,
    NoQForLoads,
    ResultNotFinite,
    // The command line.
    Help,
    UsageHint,
    NotANumber,
    NotAChoice,
    OptionMissing,
    ValueMissing,
    UnknownOption,
    UnexpectedValue,
    CoilNeedsBoth,
    WireNeedsFormer,
    ChartBandUnknown,
    CannotWrite,
    StandardOutput,
    ProgramUsage,
    // The sheet window and the main window's ways into it.
    OpenSheet,
    LIntoCoil,
    ExtraFrequency,
    CoilDiameter,
    CoilPitch,
    WireDiameter,
    BandsTable,
    ResponseChartName,
    SaveCsv,
    SaveHtml,
    Copy,
    Print,
    Close,
    FieldEmpty,
    FieldNotANumber,
    CoilFieldsTogether,
    WireFieldNeedsFormer,
    CannotSave,
    PrintPageLeft,
    BrowserExitCode,
    PrintUnavailable,
};

// `russian` in `language`: itself where the language is Russian or its file lacks the text.
std::string_view Translated(std::string_view russian, Language language);

std::string_view Translate(Text text, Language language);

// The text with each {name} replaced by its value.
std::string Fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace tubepi::i18n
