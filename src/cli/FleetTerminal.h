// Fleet programming at a terminal: the loop's waits watch the input for "q" (a line starting
// with q, or the key where the input is a terminal) and Ctrl-C, which stop the loop between
// radios; its reports are printed. Owned by the write command for one fleet run.
#pragma once

#include <signal.h>

#include <ostream>

#include "flow/FleetProgrammer.h"
#include "flow/MessageTap.h"

class CFleetTerminal : public IFleetUi {
  public:
    CFleetTerminal(CMessageTap& tap, std::ostream& out, std::ostream& err);
    ~CFleetTerminal() override;
    CFleetTerminal(const CFleetTerminal&) = delete;
    CFleetTerminal& operator=(const CFleetTerminal&) = delete;

    bool Pause(std::chrono::milliseconds pause) override;
    void Waiting() override;
    void RadioDone(const SFleetEntry& entry) override;
    std::string TakeLastMessage() override { return m_tap.TakeLast(); }

  private:
    CMessageTap& m_tap;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_stop = false;
    bool m_inputOpen = true;
    struct sigaction m_previousInt {};
};
