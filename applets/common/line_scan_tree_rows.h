// The parameter-info catalogue rows of a line-scan applet's trigger and of
// the board's I/O block, written once: "Digital I/O", "CC Signal Mapping",
// "Line Trigger / ExSync", "Image Trigger / Flash", "Signal Analyzer",
// "Overflow" and "Image Selector". An applet places them among its own rows
// (joinRows) and says where its enumeration tables hold the tables they use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "sdk_ids.h"

namespace velk::applets {

// Positions in the applet's list of enumeration tables.
struct LineScanEnumTables {
    // Table for the on/off switches: the encoder's Enable and Compensation Enable, Exsync Enable,
    // Image Trigger Enable and Flash Enable. Like every field here, it is a position in the
    // applet's list of enumeration tables, and lineScanTriggerAndIoRows passes it unchanged to
    // each enumRow that names it.
    std::uint16_t onOff;
    // Table for the two action rows, Software Trigger Pulse and Signal Analyzer Clear, which share
    // it.
    std::uint16_t apply;
    // Table for a single row, Image Trigger is Busy.
    std::uint16_t busyFlag;
    // Most widely used table, taken by 21 rows: the polarities of the eight GPOs and two front
    // GPOs, the two custom signal events, the four CC lines, ExSync, Flash, the two signal
    // analyzers, and also Software Trigger State, which uses this table rather than one of its
    // own.
    std::uint16_t outputPolarity;
    // Polarity table of the two trigger inputs, line trigger and image trigger. It is a separate
    // field from outputPolarity, so an applet may give inputs their own list or point both fields
    // at the same table.
    std::uint16_t triggerInputPolarity;
    // Table shared by the line trigger's Source A and the shaft encoder's Source B, so both inputs
    // offer the same choices.
    std::uint16_t triggerInputSource;
    // Table for the image trigger's Source. It is kept apart from triggerInputSource, so the image
    // trigger can list sources the line inputs do not.
    std::uint16_t imageTriggerSource;
    // Table for Line Trigger Mode, the row placed directly under the Line Trigger / ExSync
    // category.
    std::uint16_t lineTriggerMode;
    // Table for the image trigger's Mode row, placed directly under the Image Trigger / Flash
    // category.
    std::uint16_t imageTriggerMode;
    // Table for Shaft Encoder Mode under the Shaft Encoder A/B Filter category.
    std::uint16_t shaftEncoderFilter;
    // Table for the encoder's Leading Signal row.
    std::uint16_t leadingSignal;
    // Table for the signal source of 14 outputs: the eight GPOs, the two front GPOs and the four
    // CC lines.
    std::uint16_t outputSignalSource;
    // Table shared by the two custom signal event sources and the two signal analyzer sources, so
    // events and analyzers can watch the same signals.
    std::uint16_t eventAndAnalyzerSource;
};

// Number of rows the function returns: the last row sits at offset 98, just after the Image
// Selector category at +96, so the count is 99. Adding or removing a row must change this count as
// well. Too many initializers fail to compile, but too few do not, and the array then ends in
// default-built rows. The "+n" notes on the category rows count from the first row. Inserting a
// row therefore shifts every later category, and each at(n) that names one of them must move with
// it.
inline constexpr std::size_t kLineScanTriggerAndIoRowCount = 99;

// The rows, the first of them at position `first` of the catalogue; the
// exposure node's first maximum is the applet's (the line trigger refreshes
// it with the period).
constexpr std::array<InfoTreeRow, kLineScanTriggerAndIoRowCount> lineScanTriggerAndIoRows(
    std::int16_t first, LineScanEnumTables tables, double exposureMax) {
    // Turns an offset within this block into a catalogue position, used as a row's parent. For
    // example, with first = 200, at(39) is 239, the "Line Trigger / ExSync" category, so its
    // children name that row. Top-level categories pass -1 instead. The sum is computed as int and
    // narrowed to int16_t, so first + 98 must stay within int16_t range. Only the exposure row
    // takes a value from outside the tables: its maximum is exposureMax.
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    return {{
        categoryRow(-1, "Digital I/O"),  // +0: Digital I/O
        categoryRow(at(0), "GPO"),  // +1: Digital I/O / GPO
        enumRow(at(1), "GPO 0 Source", "FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 0 Polarity", "FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 1 Source", "FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 1 Polarity", "FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 2 Source", "FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 2 Polarity", "FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 3 Source", "FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 3 Polarity", "FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 4 Source", "FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 4 Polarity", "FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 5 Source", "FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 5 Polarity", "FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 6 Source", "FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 6 Polarity", "FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 7 Source", "FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 7 Polarity", "FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "Front GPO 0 Source", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "Front GPO 0 Polarity", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "Front GPO 1 Source", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "Front GPO 1 Polarity", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        int32Row(at(1), "Legacy Digital Output", "FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, -1, 3, 1, 7, 1, ""),
        categoryRow(at(0), "GPI"),  // +23: Digital I/O / GPI
        uint32Row(at(23), "Digital Input", "FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, 0, 4095, 1, 1, 1, ""),
        categoryRow(at(0), "Event Source"),  // +25: Digital I/O / Event Source
        enumRow(at(25), "Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(25), "Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(25), "Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(25), "Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        categoryRow(-1, "CC Signal Mapping"),  // +30: CC Signal Mapping
        enumRow(at(30), "CC 1", "FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 1 Polarity", "FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(30), "CC 2", "FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 2 Polarity", "FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(30), "CC 3", "FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 3 Polarity", "FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(30), "CC 4", "FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 4 Polarity", "FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, tables.outputPolarity, 7, 1, ""),
        categoryRow(-1, "Line Trigger / ExSync"),  // +39: Line Trigger / ExSync
        categoryRow(at(39), "Line Trigger Input"),  // +40: Line Trigger / ExSync / Line Trigger Input
        categoryRow(at(40), "Downscale"),  // +41: Line Trigger / ExSync / Line Trigger Input / Downscale
        uint32Row(at(41), "Downscale", "FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1, 255, 1, 3, 1, "pulses"),
        uint32Row(at(41), "Phase", "FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1, 255, 1, 3, 1, "pulses"),
        enumRow(at(40), "Source A", "FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, tables.triggerInputSource, 7, 1, ""),
        enumRow(at(40), "Input Polarity", "FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, tables.triggerInputPolarity, 7, 1, ""),
        doubleRow(at(40), "Debouncing Time", "FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(at(39), "Shaft Encoder A/B Filter"),  // +47: Line Trigger / ExSync / Shaft Encoder A/B Filter
        enumRow(at(47), "Enable", "FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, tables.onOff, 7, 1, ""),
        enumRow(at(47), "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, tables.shaftEncoderFilter, 7, 1, ""),
        enumRow(at(47), "Source B", "FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, tables.triggerInputSource, 7, 1, ""),
        enumRow(at(47), "Leading Signal", "FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, tables.leadingSignal, 7, 1, ""),
        enumRow(at(47), "Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, tables.onOff, 7, 1, ""),
        uint32Row(at(47), "Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, 1048575, 1, 7, 1, "pulses"),
        categoryRow(at(39), "ExSync Output"),  // +54: Line Trigger / ExSync / ExSync Output
        doubleRow(at(54), "Period", "FG_LINEPERIODE", sdk::FG_LINEPERIODE, 0.512, 2097.144, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(54), "Exposure Time", "FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, 0.512, exposureMax, 0.008, 7, 2, "\xB5" "s"),
        enumRow(at(54), "Polarity", "FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, tables.outputPolarity, 7, 1, ""),
        doubleRow(at(54), "Delay->Exsync", "FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, 0.0, 1048.568, 0.008, 7, 2, "\xB5" "s"),
        enumRow(at(39), "Line Trigger Mode", "FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, tables.lineTriggerMode, 3, 1, ""),
        enumRow(at(39), "Exsync Enable", "FG_EXSYNCON", sdk::FG_EXSYNCON, tables.onOff, 7, 1, ""),
        categoryRow(-1, "Image Trigger / Flash"),  // +61: Image Trigger / Flash
        categoryRow(at(61), "Image Trigger Input"),  // +62: Image Trigger / Flash / Image Trigger Input
        categoryRow(at(62), "Flash"),  // +63: Image Trigger / Flash / Image Trigger Input / Flash
        enumRow(at(63), "Flash Polarity", "FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, tables.outputPolarity, 7, 1, ""),
        categoryRow(at(62), "Software Trigger"),  // +65: Image Trigger / Flash / Image Trigger Input / Software Trigger
        enumRow(at(65), "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, tables.apply, 7, 1, ""),
        enumRow(at(65), "Software Trigger State", "FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, tables.outputPolarity, 7, 1, ""),
        enumRow(at(62), "Source", "FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, tables.imageTriggerSource, 7, 1, ""),
        enumRow(at(62), "Polarity", "FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, tables.triggerInputPolarity, 7, 1, ""),
        uint32Row(at(62), "Gate Delay", "FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0, 65535, 1, 3, 1, "lines"),
        doubleRow(at(62), "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, "\xB5" "s"),
        uint32Row(at(62), "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0, 65535, 1, 3, 1, "lines"),
        enumRow(at(61), "Mode", "FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, tables.imageTriggerMode, 3, 1, ""),
        enumRow(at(61), "Image Trigger Enable", "FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, tables.onOff, 7, 1, ""),
        enumRow(at(61), "Flash Enable", "FG_FLASHON", sdk::FG_FLASHON, tables.onOff, 7, 1, ""),
        uint32Row(at(61), "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1, 16777216, 1, 3, 1, "lines"),
        enumRow(at(61), "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, tables.busyFlag, 1, 1, ""),
        categoryRow(-1, "Signal Analyzer"),  // +78: Signal Analyzer
        enumRow(at(78), "Signal Analyzer 0 Source", "FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(78), "Signal Analyzer 0 Polarity", "FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        doubleRow(at(78), "Signal Analyzer 0 Current Period", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 0 Max Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 0 Min Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        uint32Row(at(78), "Signal Analyzer 0 Pulse Count", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
        enumRow(at(78), "Signal Analyzer 1 Source", "FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(78), "Signal Analyzer 1 Polarity", "FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        doubleRow(at(78), "Signal Analyzer 1 Current Period", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 1 Max Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 1 Min Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        uint32Row(at(78), "Signal Analyzer 1 Pulse Count", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
        int64Row(at(78), "Signal Analyzer Pulse Count Difference", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, -4294967296LL, 4294967295, 1, 1, 1, "\xB5" "s"),
        enumRow(at(78), "Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, tables.apply, 7, 1, ""),
        categoryRow(-1, "Overflow"),  // +93: Overflow
        uint32Row(at(93), "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
        uint32Row(at(93), "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
        categoryRow(-1, "Image Selector"),  // +96: Image Selector
        uint32Row(at(96), "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
        uint32Row(at(96), "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    }};
}

}  // namespace velk::applets
