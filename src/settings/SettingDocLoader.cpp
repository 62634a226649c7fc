/*
 * Turns an installation file into an XML document in two steps, reading its text and then parsing
 * it. A failure reported by either step shows the same message and yields nothing.
 */
#include "settings/SettingDocLoader.h"

#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/StringTable.h"
#include "settings/ProductFileReader.h"

std::optional<CXmlDocument> LoadSettingDoc(const std::string& installPath,
                                           const std::string& fileName, bool lib,
                                           IMessageSink& sink) {
    const std::string path = installPath + "/" + (lib ? "lib" : "Report") + "/" + fileName;
    std::string text;
    // Exceptions raised by the reader are not caught here and reach the caller without this
    // message.
    if (ReadProductTextFile(path, text) != 0) {
        sink.ShowMessage(LoadString(kMsgFilesNotAvailable));
        return std::nullopt;
    }
    CXmlDocument document;
    XmlEngineError error;
    if (!CXmlDocument::Parse(text, document, error)) {
        sink.ShowMessage(LoadString(kMsgFilesNotAvailable));
        return std::nullopt;
    }
    return document;
}
