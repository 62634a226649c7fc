// Files as the command-line programmer writes them: saving a document and asking before an
// existing file is replaced.
#pragma once

#include <string>

#include "flow/TransferUi.h"
#include "model/ProfileDocument.h"

class IMessageSink;

// Saves document at path; when the file could not be written, tells why through sink (a
// refused save, message 511, was told by the document).
bool SaveDocument(CProfileDocument& document, const std::string& path, IMessageSink& sink);
// True when path may be written: a save may go there (CheckSaveTarget; otherwise its refusal is
// told), and it does not exist or the person agreed to replace it (asked on a terminal, or
// --yes). Otherwise tells that the file was left as it was.
bool MayReplaceFile(const std::string& path, ITransferUi& ui);
