// Serves a CRadioSimulator on a pseudo-terminal, so that programs reach the simulated radio
// through a serial device path. Owns the pseudo-terminal pair; the simulator belongs to the
// caller and is used only from the thread that runs Serve.
#pragma once

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/RadioSimulator.h"
#include "sim/UniqueFd.h"

class CPtyServer {
  public:
    enum class EStop { Signal, Idle };

    explicit CPtyServer(CRadioSimulator& radio);

    // Creates the pair and returns the device path of the host side. Throws
    // std::runtime_error naming the failed call.
    std::string Open();
    // Moves bytes between the host and the simulator until stop becomes non-zero or no byte
    // came from the host for idleSeconds (0 = no limit). Throws std::runtime_error when the
    // pseudo-terminal fails.
    EStop Serve(const volatile std::sig_atomic_t& stop, uint32_t idleSeconds);

    // Bytes the host sent, and bytes put on the line to it (the cable's echo and the
    // radio's answers: what the line carries, the echo overlapping the host's bytes).
    uint64_t BytesFromHost() const { return m_bytesFromHost; }
    uint64_t BytesToHost() const { return m_bytesToHost; }

  private:
    uint64_t NowUs() const;
    void WriteOut();
    void ReadIn();
    void OnHostOpenOrClose();

    CRadioSimulator& m_radio;
    CUniqueFd m_master;
    // The host side kept open by the server, so that the pair never reports a hang-up
    // between the host's open and close cycles.
    CUniqueFd m_slave;
    CUniqueFd m_watch;  // inotify on the host side's path: its opens and closes
    std::string m_path;
    std::vector<uint8_t> m_pendingOut;  // taken from the simulator, not yet written
    int64_t m_epochUs = 0;
    uint64_t m_bytesFromHost = 0;
    uint64_t m_bytesToHost = 0;
};
