// The window-free part of a profile document: owns the profile's data model, reads and writes
// profile files (FF FE and masked UTF-16LE text), makes a profile from a template or from a
// record read from a radio, and hands the profile to and from the codeplug record. The GUI's
// document wraps one; the command-line programmer uses it as it is. Lives on the owner thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "core/VelmCPSException.h"
#include "model/DataItem.h"
#include "model/ModelEnvironment.h"
#include "model/RadioDataModel.h"

class CProfileDocument {
  public:
    // Stores bytes as the file at path, or leaves whatever was there untouched and returns
    // false with the system's reason in error. The default writes a temporary file in the same
    // folder, flushes it and renames it over path.
    using FileWriter =
        std::function<bool(const std::string& path, const std::string& bytes, std::string& error)>;

    // Messages (load failures, message 511) go to environment.sink.
    explicit CProfileDocument(CModelEnvironment environment, FileWriter writer = {});
    ~CProfileDocument();
    CProfileDocument(const CProfileDocument&) = delete;
    CProfileDocument& operator=(const CProfileDocument&) = delete;

    // A profile from a template file (OnNewDocument without a radio image). False after the
    // loader's message.
    bool NewFromTemplate(const std::string& templatePath);
    // A profile from a record just read from a radio: profile text, channel names normalised,
    // loaded and marked modified. False after the message.
    bool NewFromRecord(VirtualCP& record);
    // Reads a profile file once through the environment's profile reader and loads what was
    // read (OnOpenDocument); the path becomes the document's path. False after the message (a
    // file that is not a regular file or far too large is refused with its own); the document
    // keeps what it had.
    bool Open(const std::string& path);
    // Open with the model that the open check loaded from the profile file at path, read
    // through this document's environment (the same bytes): what Open would load, without
    // loading it a second time. False after the message when the file reads no more.
    bool OpenChecked(const std::string& path, std::unique_ptr<CRadioDataModel> checked);

    // DoSave with a path: the channel frequencies must lie in the limit range (message 511
    // otherwise), then the adjustments before a write, then the file is written whole or not
    // at all. On success path becomes the document's path and the modified flag is cleared.
    // When the file cannot be written, no message is shown here: LastSaveError() holds the
    // system's reason for the front end's file error message, and the previous file is kept.
    // A file above kMaxProfileFileBytes, which no reader would open, is not written either.
    bool Save(const std::string& path);
    const std::string& LastSaveError() const { return m_saveError; }
    // Serialize: the adjustments for a file, then the bytes of the profile file.
    std::string SerializeFile();
    // The bytes of a profile file holding profileText (UTF-8): FF FE, masked UTF-16LE units.
    static std::string EncodeProfileFile(const std::string& profileText);

    // The profile converted into a record for writing to radio (repeater adjustment first).
    // Raises CVelmCPSException with "CProfileDocument::GetVirtualCPData" in the trace.
    bool GetVirtualCPData(VirtualCP& record, const RadioInfo& radio);
    // A record read from a radio replaces the profile. The profile stays as it was when the
    // new one cannot be loaded. Raises CVelmCPSException ("CProfileDocument::SetVirtualCPData").
    bool SetVirtualCPData(VirtualCP& record);

    bool IsLoaded() const;
    CRadioDataModel& Model() { return *m_model; }
    CDataItem& RootItem() { return m_model->RootItem(); }
    // The profile text as last read from a file (exactly as the file holds it, unmasked) or
    // converted from a record.
    const std::string& ProfileText() const { return m_profileText; }
    const std::string& PathName() const { return m_path; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // The writer used unless one is injected.
    static bool WriteFileReplacing(const std::string& path, const std::string& bytes,
                                   std::string& error);

  private:
    // Loads text (a file path when isFile) into a fresh model and keeps it only on success.
    // False when a product file is missing (message 315 was shown); raises what the loader
    // raised.
    bool LoadIntoFreshModel(const std::string& text, bool isFile,
                            const CModelEnvironment& environment);
    // The repeater adjustment: with disable_repeater_feature set, channels transmit with their
    // receive settings.
    void AdjustRepeaterFeature();
    void ShowError(const CVelmCPSException& error) const;

    CModelEnvironment m_env;
    FileWriter m_writer;
    std::unique_ptr<CRadioDataModel> m_model;
    std::string m_profileText;
    std::string m_path;
    std::string m_saveError;
    bool m_modified = false;
};
