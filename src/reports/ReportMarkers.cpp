/*
 * Replaces the "$#" markers in a report's HTML by texts from the string table. Two constant tables
 * pair markers with string ids, one for each report kind. The generator hands one of them to
 * TranslateMarkers, which goes through it row by row and asks MarkerReplacement for the text.
 * Nothing is kept between calls, so the strings are loaded anew for each report. The order of the
 * rows is part of the data: a marker that begins another one has to stand after it.
 */
#include "reports/ReportMarkers.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "reports/ReportIds.h"
#include "reports/ReportTexts.h"

namespace {

// In a row with a format id behind it, this is the number to fill in and not the whole text:
// {"12.5KHz", kNarrow, 433} puts string 189, "12.5", into string 433.
constexpr uint32_t kNarrow = kReportBandwidthNarrow;
// Used in the same way, with string 190, "25", which has no point for the decimal symbol to
// replace.
constexpr uint32_t kWide = kReportBandwidthWide;
// Stands as the last value of a handout row, the suffix: "Monitor (default)" becomes string 416, a
// blank and string 459. The 0 before it means that the row has no format.
constexpr uint32_t kDefault = 459;

// The Detailed Report's markers, in the order they are replaced.
constexpr SReportMarker kGeneral[] = {
    {"Accessory Microphone Gain", 174},
    {"After conversation", 495},
    {"Alkaline", 226},
    {"Alternate Battery Selection", 210},
    {"Audio Settings", 172},
    {"Auto Scan", 239},
    {"Available Channels", 187},
    {"Back Light (Sec.)", 205},
    {"Backlight", 423},
    {"Bandwidth", 244},
    {"Buttons", 158},
    {"Call Tone", 207},
    {"Channel #", 428},
    {"Channels", 229},
    {"Codeplug Version", 155},
    {"Customized TSQ", 471},
    {"Compander", 537},
    {"Customized CSQ", 525},
    {"Detailed Report", 322},
    {"Disable All LEDs", 202},
    {"Disable Battery Save", 211},
    {"Disable Restore Factory Default", 204},
    {"Disable Channel", 528},
    {"Disable", 414},
    {"Enable Courtesy Over Beep", 488},
    {"Enable Programming Mode", 240},
    {"Enable", 415},
    {"English", 541},
    {"Firmware Version", 154},
    {"Frequency Range (MHz)", 156},
    {"Frequency(Index)", 431},
    {"Frequency", 426},
    {"General Settings", 198},
    {"High Power only", 389},
    {"High", 192},
    {"iVOX Level", 176},
    {"Index", 293},
    {"Keypad Beep", 178},
    {"Keypad Lock", 203},
    {"Low power only", 388},
    {"Low", 191},
    {"Maximum Channel", 157},
    {"Medium", 182},
    {"MHz", 432},
    {"Microphone Gain", 173},
    {"Monitor", 416},
    {"Name", 429},
    {"Nickel/LiIon", 227},
    {"No Operation", 422},
    {"No TSQ/CSQ code", 435},
    {"None", 427},
    {"On Battery Alert Tone", 487},
    {"ON/OFF", 341},
    {"OFF", 220},
    {"Out of range", 510},
    {"ON", 539},
    {"TSQ Code 124 (Hz)", 472},
    {"TSQ Code 125 (Hz)", 473},
    {"TSQ Code 126 (Hz)", 474},
    {"TSQ Code 127 (Hz)", 475},
    {"TSQ Code 128 (Hz)", 476},
    {"TSQ Code 129 (Hz)", 477},
    {"TSQ Reverse Burst", 208},
    {"TSQ/CSQ Code", 235},
    {"Power Level", 245},
    {"Power Up Text", 201},
    {"Preset 1 Channel", 165},
    {"Preset 1", 424},
    {"Preset 2 Channel", 166},
    {"Preset 2", 425},
    {"Prog 1 (URB)", 162},
    {"Prog 2 (LLB)", 163},
    {"Prog 3 (LRB)", 164},
    {"TSQ Code 214", 518},
    {"TSQ Code 215", 519},
    {"TSQ Code 216", 520},
    {"TSQ Code 217", 521},
    {"TSQ Code 218", 522},
    {"TSQ Code 219", 523},
    {"Radio Information", 151},
    {"Receive/Transmit", 430},
    {"Receive", 232},
    {"Regional Code", 152},
    {"Repeater ID Mode", 485},
    {"Repeater Power", 241},
    {"Repeater Station ID", 484},
    {"Repeater/Talkaround", 421},
    {"Repeater", 238},
    {"Roger Beep Tone", 177},
    {"Rx Frequency Range (MHz)", 490},
    {"Scan List Member", 188},
    {"Scan List", 184},
    {"Scan/Nuisance Channel Delete", 417},
    {"Scramble Button", 339},
    {"Scramble code 1", 194},
    {"Scramble code 2", 195},
    {"Scramble code 3", 196},
    {"Scramble", 237},
    {"Selectable", 340},
    {"Serial Number", 153},
    {"Side Button 1", 160},
    {"Side Button 2", 161},
    {"Talkaround Scan", 529},
    {"Talkaround Power", 398},
    {"Transmit Power", 447},
    {"Transmit Timeout Timer (Sec.)", 206},
    {"Transmit", 236},
    {"Tx Frequency Range (MHz)", 489},
    {"Tx Hangtime (Sec.)", 486},
    {"Tx Low Battery (Min.)", 505},
    {"Tx Power Selection", 419},
    {"User selectable with 12.5 KHz as default", kNarrow, 289},
    {"User selectable with 25 KHz as default", kWide, 290},
    {"User Selectable with high power as default", 295},
    {"User selectable with low power as default", 294},
    {"VOX Level", 175},
    {"Voice Language", 527},
    {"12.5 KHz only", kNarrow, 386},
    {"12.5KHz", kNarrow, 433},
    {"15 min", 496},
    {"15", 493},
    {"25 KHz only", kWide, 387},
    {"25KHz", kWide, 434},
    {"30 min", 497},
    {"30", 494},
    {"45 min", 498},
    {"60 min", 499},
};

// The Customer Handout's markers, in the order they are replaced.
constexpr SReportMarker kHandout[] = {
    {"Call Tone (default)", 221, 0, kDefault},
    {"Call Tone", 221},
    {"Monitor (default)", 416, 0, kDefault},
    {"Monitor", 416},
    {"Preset 1 (default)", 424, 0, kDefault},
    {"Preset 1", 424},
    {"Preset 2 (default)", 425, 0, kDefault},
    {"Preset 2", 425},
    {"Scan/Nuisance Channel Delete (default)", 417, 0, kDefault},
    {"Scan/Nuisance Channel Delete", 417},
    {"No Operation (default)", 422, 0, kDefault},
    {"No Operation", 422},
    {"Tx Power Selection (default)", 419, 0, kDefault},
    {"Tx Power Selection", 419},
    {"Backlight", 423},
    {"Repeater/Talkaround", 421},
    {"Scramble", 237},
    {"Accessory Jack", 455},
    {"Channel Selector", 445},
    {"Skerry", 441},
    {"Customer Handout", 323},
    {"Down Button:", 318},
    {"Li-Ion Battery Pack", 456},
    {"Menu Button:", 443},
    {"Menu Mode", 444},
    {"Microphone", 453},
    {"Model Number", 452},
    {"Model", 436},
    {"Power/Volume Knob", 446},
    {"Prog 1 (URB)", 162},
    {"Prog 2 (LLB)", 163},
    {"Prog 3 (LRB)", 164},
    {"Push-to-Talk (PTT)", 442},
    {"Tarn", 437},
    {"Scroll down the menu items/change channel", 448},
    {"Scroll up the menu items/change channel", 450},
    {"Serial Number", 153},
    {"Moraine", 438},
    {"Side Button 1 (SB1)", 160},
    {"Side Button 2 (SB2)", 161},
    {"Spring Action Belt Clip", 454},
    {"Tri-Color LED", 451},
    {"Up Button:", 449},
    {"Holm", 413},
    {"Fell", 509},
    // The program's own texts of "Handout.xsl": what each control does, and the headings. No
    // marker above begins one of them.
    {"Turn to switch the radio on or off and set the volume.", 5920},
    {"Shows what the radio does: transmitting, receiving, low battery.", 5921},
    {"Press and hold to talk; release to listen.", 5922},
    {"Connects a speaker microphone or an earpiece.", 5923},
    {"Speak here, a few centimetres from your mouth.", 5924},
    {"Turn to choose a channel:", 5925},
    {"Charge it fully before the first use.", 5926},
    {"Your dealer", 5927},
    {"Controls", 5928},
};

}  // namespace

// The span views a constant array that lives as long as the program. A new row must keep the
// order: "Disable Channel" stands before "Disable" and "15 min" before "15". The other way round,
// "$#15 min" would become string 493 with a left-over " min".
std::span<const SReportMarker> GeneralMarkers() {
    return kGeneral;
}

// Each "(default)" row stands directly before its plain twin. With "Call Tone" first, "$#Call Tone
// (default)" would become string 221 with an untranslated " (default)" behind it, and the longer
// row would find nothing. "Model Number" stands before "Model" for the same reason.
std::span<const SReportMarker> HandoutMarkers() {
    return kHandout;
}

std::string MarkerReplacement(const SReportMarker& marker, const std::string& decimalSeparator) {
    std::string text;
    if (marker.formatId != 0) {
        std::string width = LoadString(marker.textId);
        // Done on the number alone, before it is filled in, so that points elsewhere in the format
        // string stay. With "," as the symbol, "12.5" becomes "12,5" and then goes into string 289
        // or 433.
        ReplaceAll(width, ".", decimalSeparator);
        text = FillPlaceholders(LoadString(marker.formatId), {width});
    } else {
        text = LoadString(marker.textId);
    }
    // The suffix follows either form, the plain text or the filled format.
    if (marker.suffixId != 0) {
        text += " " + LoadString(marker.suffixId);
    }
    // Escaped once and at the end, so that number, format and suffix are all covered. A "<" or "&"
    // in a translation then shows as a character instead of being read as HTML.
    return HtmlEscape(text);
}

// Searches the whole text and cannot tell the template's markers from the same characters in a
// profile value. Callers therefore shield the profile's values before and unshield them after this
// call.
void TranslateMarkers(std::string& html, std::span<const SReportMarker> markers,
                      const std::string& decimalSeparator) {
    for (const SReportMarker& marker : markers) {
        // A marker has no closing sign, so a short name also matches the start of a longer one;
        // only the row order prevents that. A replacement that itself held "$#" would be open to
        // the rows that follow.
        ReplaceAll(html, std::string("$#") + marker.marker,
                   MarkerReplacement(marker, decimalSeparator));
    }
}
