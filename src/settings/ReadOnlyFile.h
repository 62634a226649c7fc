// A file opened for reading by its path, closed when the object goes. The open never waits:
// a pipe without a writer or a device is opened at once, so that the caller can look at what
// it opened (fstat) and refuse it instead of hanging. Owned by the function that reads.
#pragma once

#include <cstddef>
#include <string>

class CReadOnlyFile {
  public:
    explicit CReadOnlyFile(const std::string& path);
    ~CReadOnlyFile();
    CReadOnlyFile(const CReadOnlyFile&) = delete;
    CReadOnlyFile& operator=(const CReadOnlyFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    // Reads from the current position until the end of the file or until limit bytes are in
    // bytes; false on a read error (Error() tells which).
    bool ReadAtMost(std::size_t limit, std::string& bytes);
    // The errno of the last failed read (EAGAIN: a file that has nothing to give without
    // waiting); 0 when none failed.
    int Error() const { return m_error; }

  private:
    int m_fd = -1;
    int m_error = 0;
};
