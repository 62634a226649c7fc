// The window-free part of a profile document: owns the profile's data model, reads and writes
// profile files (FF FE and masked UTF-16LE text), makes a profile from a template or from a
// record read from a radio, and hands the profile to and from the codeplug record. Once loaded,
// the profile changes only through Edit, one transaction per accepted change, announced by
// changed() and handed to the step recorder (the desktop program's undo stack). The GUI's
// document wraps one; the command-line programmer uses it as it is. Lives on the owner thread.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "core/VelmCPSException.h"
#include "model/DataItem.h"
#include "model/ModelEnvironment.h"
#include "model/RadioDataModel.h"

class CProfileDocument : public QObject {
    Q_OBJECT

  public:
    // The whole profile at one moment: its text in the model that holds it (a read into the
    // open profile brings a model of its own).
    struct SSnapshot {
        std::shared_ptr<CRadioDataModel> model;
        std::string text;
    };
    // What a change is called in the Undo and Redo commands ("Transmit Timeout Timer",
    // "Delete Channel 3") and the hint the views get with the announcement.
    struct SEditStep {
        std::string name;
        uint32_t hint = 0;
    };
    // One accepted change as the undo stack keeps it.
    struct SRecordedStep {
        SEditStep step;
        SSnapshot before;
        SSnapshot after;
    };
    enum class EEditResult {
        kChanged,    // accepted and the profile differs: one step, modified, announced
        kUnchanged,  // accepted, but nothing differs (the value was stored already)
        kRejected,   // refused or declined: the profile is as it was before
    };
    using StepRecorder = std::function<void(SRecordedStep step)>;
    // The hint of a change of the whole profile (a read, an undo of one): views reload.
    static constexpr uint32_t kWholeProfileHint = 0;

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
    // Serialize: the bytes of the profile file, the adjustments for a file made on the text
    // written; the live profile stays as it is.
    std::string SerializeFile();
    // The bytes of a profile file holding profileText (UTF-8): FF FE, masked UTF-16LE units.
    static std::string EncodeProfileFile(const std::string& profileText);

    // The profile converted into a record for writing to radio (repeater adjustment first).
    // Raises CVelmCPSException with "CProfileDocument::GetVirtualCPData" in the trace.
    // The live profile is not changed: the adjustment works on a copy.
    bool GetVirtualCPData(VirtualCP& record, const RadioInfo& radio);
    // A record read from a radio replaces the profile (without an undo step: see
    // ReadRecordIntoProfile). The profile stays as it was when the new one cannot be loaded.
    // Raises CVelmCPSException ("CProfileDocument::SetVirtualCPData").
    bool SetVirtualCPData(VirtualCP& record);

    bool IsLoaded() const;
    CRadioDataModel& Model() { return *m_model; }
    CDataItem& RootItem() { return m_model->RootItem(); }
    // The profile text as last read from a file (exactly as the file holds it, unmasked) or
    // converted from a record.
    const std::string& ProfileText() const { return m_profileText; }
    const std::string& PathName() const { return m_path; }
    bool IsModified() const { return m_modified; }
    // Where the frequency page's list stood when it was last left: the selected row and the
    // first row shown. Kept with the document across page switches and undo steps.
    struct SListPlace {
        int row = 0;
        int scroll = 0;
    };
    SListPlace& FrequencyListPlace() { return m_frequencyPlace; }
    void SetModified(bool modified) { m_modified = modified; }

    // What this profile was made from, as the profile text of the model: the file it was
    // opened from, the radio it was read from, or the profile as it was last written to a
    // radio. None for a profile new from a template (a file save does not change it: the
    // edits saved are still the profile's own). The check before a write compares the radio
    // with it.
    const std::optional<std::string>& BaselineText() const { return m_baseline; }
    // The profile as it is now becomes the baseline (after a successful write to a radio).
    void TakeBaseline() { m_baseline = CurrentText(); }
    // The baseline loaded into a model of its own (the live profile is not touched); null
    // when there is none or it does not load. Raises what the loader raised.
    std::unique_ptr<CRadioDataModel> LoadBaseline() const;

  signals:
    // The profile changed: hint says what for the views; replaced: the whole tree was put
    // back (an undo, a redo, a refused change taken back, a read), so no handle into the old
    // one may be used again.
    void changed(quint32 hint, bool replaced);

  public:
    // The edit transaction, the only way a loaded profile changes: takes a snapshot, runs
    // change (a rule call through CDataItem, a tree add, delete or rename, a read), and when
    // change returns false or raises puts the snapshot back whole (announced as replaced when
    // the refused call had changed anything) and gives kRejected or re-raises. On success
    // with a difference: the recorder gets one step, the document is marked modified and
    // changed(step.hint, false) is emitted. An Edit inside a running change joins it.
    EEditResult Edit(const SEditStep& step, const std::function<bool()>& change);
    // The recorder of accepted steps (none: nothing is recorded, as in the CLI).
    void SetStepRecorder(StepRecorder recorder) { m_recorder = std::move(recorder); }
    // The profile as it is now, and putting such a snapshot back (Undo, Redo): every handle
    // into the profile is void afterwards; changed(hint, true) is emitted. The modified flag
    // is the caller's (the undo stack's clean state). Raises 131 when the text does not parse.
    SSnapshot TakeSnapshot() const;
    void RestoreSnapshot(const SSnapshot& snapshot, uint32_t hint);
    // The text of the profile as it is now (UTF-8 XML).
    std::string CurrentText() const { return m_model->ProfileText(); }
    // A record read from a radio into the open profile, as one step named after the Read
    // command. False after the message when it cannot be loaded (the profile is unchanged).
    // Raises as SetVirtualCPData.
    bool ReadRecordIntoProfile(VirtualCP& record);
    // Every channel frequency in the limit range; otherwise message 511 goes to the sink and
    // the result is false. The check before a file is saved (and Save makes it too).
    bool CheckFrequenciesForSave() const;

    // The writer used unless one is injected.
    static bool WriteFileReplacing(const std::string& path, const std::string& bytes,
                                   std::string& error);

  private:
    // Loads text (a file path when isFile) into a fresh model and keeps it only on success.
    // False when a product file is missing (message 315 was shown); raises what the loader
    // raised.
    bool LoadIntoFreshModel(const std::string& text, bool isFile,
                            const CModelEnvironment& environment);
    // The repeater adjustment on target (a copy's root): with the live profile's
    // disable_repeater_feature set, channels transmit with their receive settings.
    // The file just opened becomes the document's: its text, its path, unmodified.
    void TakeOpenedFile(const std::string& path, std::string text);
    void AdjustRepeaterFeature(CDataItem target);
    // Puts before back after a refused or raising change; announces it when anything differed.
    void RollBack(const SSnapshot& before, uint32_t hint);
    void ShowError(const CVelmCPSException& error) const;

    CModelEnvironment m_env;
    FileWriter m_writer;
    std::shared_ptr<CRadioDataModel> m_model;
    StepRecorder m_recorder;
    int m_editDepth = 0;
    std::string m_profileText;
    std::optional<std::string> m_baseline;
    std::string m_path;
    std::string m_saveError;
    bool m_modified = false;
    SListPlace m_frequencyPlace;
};
