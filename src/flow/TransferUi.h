// What a device operation needs from a person: messages, yes/no questions, the radio's
// password, where a read profile goes, and the progress of a transfer. The CLI answers on a
// terminal (or from its options), the GUI's main frame with dialogs; tests script the answers.
// Called on the thread that drives the transfer flow.
#pragma once

#include <string>

#include "core/MessageSink.h"

class ITransferUi : public IMessageSink {
  public:
    enum class ReadTarget { NewProfile, ActiveProfile, Cancel };
    enum class TransferMode { Read, Write };

    // True for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
    // The radio's password, at most four digits; false when the person cancels.
    virtual bool AskPassword(std::string& entered) = 0;
    // After a read while a profile is open: new profile (Yes), overwrite (No) or cancel.
    virtual ReadTarget AskReadTarget(const std::string& question) = 0;
    // A read or write transfer starts (title and text of the progress window), moves on, ends.
    virtual void TransferStarted(TransferMode mode, const std::string& title,
                                 const std::string& text) = 0;
    virtual void TransferProgress(int percent) = 0;
    virtual void TransferEnded(bool succeeded, const std::string& text) = 0;
};
