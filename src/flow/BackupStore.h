// The folder of the radios' previous contents: before every write the radio's whole memory is
// stored there as a profile "<serial>-<UTC time>.mrs", so that what it held can be written
// back. Lists the backups for the CLI's "backups" and the desktop program's restore command.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct SBackupEntry {
    std::string time;    // "2027-01-02 20:15:07 UTC"
    std::string serial;  // as in the file name
    std::string model;   // the profile's model, "" when the file does not tell
    std::string path;
};

class CBackupStore {
  public:
    // "$XDG_DATA_HOME/velmcps/backups", or "$HOME/.local/share/velmcps/backups".
    static std::string DefaultFolder();

    explicit CBackupStore(std::string folder = DefaultFolder());
    const std::string& Folder() const { return m_folder; }

    // The serial as it may stand in a file name: letters and digits kept, every other
    // character (the radio's bytes are outside input) an underscore; "unknown" when empty.
    static std::string SerialForName(const std::string& serial);
    // A path for a new backup of serial taken at time, in the folder (made owner-only when
    // missing); never the name of an existing file. "" with the reason in error when the
    // folder cannot be made.
    std::string NewPath(const std::string& serial, std::chrono::system_clock::time_point time,
                        std::string& error) const;
    // The backups in the folder, newest first; only those of serial when it is not empty.
    std::vector<SBackupEntry> List(const std::string& serial = {}) const;

  private:
    std::string m_folder;
};
