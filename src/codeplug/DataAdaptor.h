// Converts between the codeplug record and the profile XML text: VirtualCP2XML writes the
// exact profile text of a record, XML2VirtualCP reads a profile back into a record. Holds only
// the sink it tells the user through; the caller owns the records.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "core/MessageSink.h"

class CDataAdaptor {
  public:
    explicit CDataAdaptor(IMessageSink& sink) : m_sink(sink) {}

    // Builds the profile text of cp into profileText (UTF-8, CRLF lines, tab indents). False,
    // after telling the user, when the serial is malformed ("Invalid serial number"; text left
    // unchanged) or the built text is not well-formed XML ("Codeplug is corrupted"). Duplicate
    // channel names in cp are repaired first ("CHAN 01", ...); nothing else of cp changes.
    bool VirtualCP2XML(VirtualCP& cp, std::string& profileText);

    // Fills cp from profileText. radio is the radio about to be programmed; below codeplug
    // version 3 it has no disable-channel or talkaround-scan bits, and its synthesizer base,
    // when read (not 0), is the record's and encodes the frequencies. Engine failures (text not
    // well-formed, a required element missing) raise CVelmCPSException 131 with the detail
    // "ErrorMsg: ...\nDesc: ...\nSource: ..."; fields filled before the failure keep their
    // new values.
    static bool XML2VirtualCP(std::string_view profileText, VirtualCP& cp, const RadioInfo& radio);

    // The factory serial pattern: ddd L LL X d YY (see the .cpp).
    static bool IsValidSerial(const std::array<char, 10>& serial);
    // Renames each channel whose 8 name bytes repeat an earlier channel's to the next free
    // "CHAN 0<c>" / "CHAN <c>".
    static void RepairChannelNames(VirtualCP& cp);

  private:
    IMessageSink& m_sink;
};
