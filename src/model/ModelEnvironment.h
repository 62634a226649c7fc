// What a profile data model needs from the application, handed in so that tests can give
// fixtures: the install folder, the region, the loaded upgrade setting document, the reader of
// product files and where messages go. Owned by whoever creates the model; the referenced
// document and sink must outlive it.
#pragma once

#include <functional>
#include <string>

class CXmlDocument;
class IMessageSink;

struct CModelEnvironment {
    // Reads a product or profile text file as UTF-8; 0 on success (the application passes
    // the product-file reader, which undoes the text masking).
    using TextFileReader = std::function<int(const std::string& path, std::string& text)>;

    std::string installPath;  // holds "profiletemplate/DataProfile.xsd" and "DataProfile.js"
    std::string regionName;   // the installation's region, as the region setting names it
    const CXmlDocument* upgradeSettings = nullptr;  // "UpDownGradeSetting.stv"; null: none
    TextFileReader readTextFile;
    // Reads a profile file; besides 0 and 1 it may raise CVelmCPSException telling why a file
    // is refused before it is read (not a regular file, far too large). Unset: readTextFile.
    TextFileReader readProfileFile;
    IMessageSink* sink = nullptr;

    // Reads the profile file at path with readProfileFile (or readTextFile).
    int ReadProfile(const std::string& path, std::string& text) const;
    // This environment with one read of path standing in for the file: every later read of
    // path through it gives result and text again, so that the checks, the model and the
    // document all judge the bytes that were read once, never a file changed meanwhile.
    CModelEnvironment ServingFile(const std::string& path, int result, std::string text) const;
};
