// Process-wide start of the XML engine: xmlInitParser runs exactly once, whichever thread
// asks first. Every XML wrapper of src/core calls Ensure() before touching the engine.
#pragma once

class CXmlLibrary {
  public:
    // Thread-safe; cheap after the first call.
    static void Ensure();

    CXmlLibrary() = delete;
};
