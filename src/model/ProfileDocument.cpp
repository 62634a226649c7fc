#include "model/ProfileDocument.h"

#include <QString>

#include "codeplug/DataAdaptor.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"
#include "model/AtomicFileWriter.h"
#include "model/ProfileChecks.h"

namespace {

class CSilentSink : public IMessageSink {
  public:
    void ShowMessage(const std::string&) override {}
};

IMessageSink& SinkOf(const CModelEnvironment& env) {
    static CSilentSink silent;
    return env.sink != nullptr ? *env.sink : silent;
}

}  // namespace

CProfileDocument::CProfileDocument(CModelEnvironment environment, FileWriter writer)
    : m_env(std::move(environment)),
      m_writer(writer ? std::move(writer) : FileWriter(WriteFileReplacing)),
      m_model(std::make_shared<CRadioDataModel>(m_env)) {}

CProfileDocument::~CProfileDocument() = default;

bool CProfileDocument::IsLoaded() const {
    return !m_model->RootItem().IsNull();
}

void CProfileDocument::ShowError(const CVelmCPSException& error) const {
    SinkOf(m_env).ShowMessage(error.UserText());
}

bool CProfileDocument::LoadIntoFreshModel(const std::string& text, bool isFile,
                                          const CModelEnvironment& environment) {
    // A failed load must not leave the document empty: the new profile goes into a model of
    // its own and replaces the current one only once it loaded and validated.
    auto fresh = std::make_shared<CRadioDataModel>(environment);
    if (!fresh->Initialize() || !fresh->LoadProfile(text, isFile)) {
        return false;
    }
    m_model = std::move(fresh);
    return true;
}

bool CProfileDocument::NewFromTemplate(const std::string& templatePath) {
    try {
        std::string text;
        if (m_env.ReadProfile(templatePath, text) != 0) {
            VELM_RAISE(kMsgFailedToLoadProfile, "File='" + templatePath + "' cannot be read",
                       "CProfileDocument::NewFromTemplate");
        }
        if (!LoadIntoFreshModel(templatePath, true, m_env.ServingFile(templatePath, 0, text))) {
            return false;
        }
        m_profileText = std::move(text);
        m_baseline.reset();
        m_path.clear();
        m_modified = false;
        return true;
    } catch (CVelmCPSException& e) {
        ShowError(e);
        return false;
    }
}

bool CProfileDocument::NewFromRecord(VirtualCP& record) {
    try {
        if (!SetVirtualCPData(record)) {
            return false;
        }
        m_path.clear();
        m_modified = true;
        return true;
    } catch (CVelmCPSException& e) {
        ShowError(e);
        return false;
    }
}

bool CProfileDocument::Open(const std::string& path) {
    try {
        // Read once: the model parses and validates these bytes, not the file a second time.
        std::string text;
        if (m_env.ReadProfile(path, text) != 0) {
            VELM_RAISE(kMsgFailedToLoadProfile, "File='" + path + "' cannot be read",
                       "CProfileDocument::Open");
        }
        if (!LoadIntoFreshModel(path, true, m_env.ServingFile(path, 0, text))) {
            return false;
        }
        TakeOpenedFile(path, std::move(text));
        return true;
    } catch (CVelmCPSException& e) {
        ShowError(e);
        return false;
    }
}

bool CProfileDocument::OpenChecked(const std::string& path,
                                   std::unique_ptr<CRadioDataModel> checked) {
    try {
        std::string text;
        if (!checked || checked->RootItem().IsNull() || m_env.ReadProfile(path, text) != 0) {
            VELM_RAISE(kMsgFailedToLoadProfile, "File='" + path + "' cannot be read",
                       "CProfileDocument::OpenChecked");
        }
        m_model = std::move(checked);
        TakeOpenedFile(path, std::move(text));
        return true;
    } catch (CVelmCPSException& e) {
        ShowError(e);
        return false;
    }
}

void CProfileDocument::TakeOpenedFile(const std::string& path, std::string text) {
    m_profileText = std::move(text);
    m_baseline = CurrentText();
    m_path = path;
    m_modified = false;
}

void CProfileDocument::AdjustRepeaterFeature(CDataItem target) {
    if (RootItem().Child("limit").GetAttributeValue("disable_repeater_feature").toLongLong() != 0) {
        target.CopyReceiveToTransmit();
    }
}

std::string CProfileDocument::SerializeFile() {
    // The adjustments go into the copy that is written, not into the profile the undo stack
    // knows: the file shows them, the open profile does not change behind its back.
    m_model->TakeOffDoc();
    CDataItem written = m_model->OperaRootItem();
    AdjustRepeaterFeature(written);
    written.ResetSubRegion();
    // The program's own serialisation of the profile element; nothing of the prolog of the
    // text that was read (a document type naming a file, a "standalone" declaration).
    return EncodeProfileFile(m_model->OperaDocument().RootElementText());
}

std::string CProfileDocument::EncodeProfileFile(const std::string& profileText) {
    const QString text =
        QString::fromUtf8(profileText.data(), static_cast<qsizetype>(profileText.size()));
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * static_cast<size_t>(text.size()));
    const auto mask = static_cast<char16_t>(kProductFileMask);
    for (QChar unit : text) {
        auto value = static_cast<char16_t>(unit.unicode());
        if (value != mask) {
            value = static_cast<char16_t>(value ^ mask);
        }
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

bool CProfileDocument::Save(const std::string& path) {
    m_saveError.clear();
    std::string bytes;
    try {
        if (!CheckFrequenciesForSave()) {
            return false;
        }
        bytes = SerializeFile();
    } catch (CVelmCPSException& e) {
        ShowError(e);
        return false;
    }
    // A profile file is UTF-16, about twice its text: what the reader would refuse to open is
    // not written, and the file that was there stays as it was.
    if (bytes.size() > kMaxProfileFileBytes) {
        m_saveError = FormatMessage(
            kMsgSaveTooLarge, {std::to_string(bytes.size()), std::to_string(kMaxProfileFileBytes)});
        return false;
    }
    if (!m_writer(path, bytes, m_saveError)) {
        return false;
    }
    m_path = path;
    m_modified = false;
    return true;
}

bool CProfileDocument::WriteFileReplacing(const std::string& path, const std::string& bytes,
                                          std::string& error) {
    return WriteFileAtomically(path, bytes, error);
}

bool CProfileDocument::GetVirtualCPData(VirtualCP& record, const RadioInfo& radio) {
    try {
        // On a copy, so that the open profile stays as the undo stack knows it.
        CXmlDocument copy = m_model->ProfileCopy();
        AdjustRepeaterFeature(m_model->RootOf(copy));
        return CDataAdaptor::XML2VirtualCP(copy.ToString(), record, radio);
    } catch (CVelmCPSException& e) {
        e.Reraise("CProfileDocument::GetVirtualCPData", __LINE__, "Exception Caught");
    }
}

bool CProfileDocument::SetVirtualCPData(VirtualCP& record) {
    try {
        std::string text;
        if (!CDataAdaptor(SinkOf(m_env)).VirtualCP2XML(record, text)) {
            return false;
        }
        CDataItem::ProcessChannelName(text);
        if (!LoadIntoFreshModel(text, false, m_env)) {
            return false;
        }
        m_profileText = std::move(text);
        m_baseline = CurrentText();
        return true;
    } catch (CVelmCPSException& e) {
        e.Reraise("CProfileDocument::SetVirtualCPData", __LINE__, "Exception Catched");
    }
}

bool CProfileDocument::CheckFrequenciesForSave() const {
    if (AreChannelFrequenciesInLimit(m_model->RootItem())) {
        return true;
    }
    SinkOf(m_env).ShowMessage(LoadString(kMsgChannelFrequencyOutOfRange));
    return false;
}

std::unique_ptr<CRadioDataModel> CProfileDocument::LoadBaseline() const {
    if (!m_baseline) {
        return nullptr;
    }
    auto model = std::make_unique<CRadioDataModel>(m_env);
    if (!model->Initialize() || !model->LoadProfile(*m_baseline, false)) {
        return nullptr;
    }
    return model;
}

CProfileDocument::SSnapshot CProfileDocument::TakeSnapshot() const {
    return {m_model, m_model->ProfileText()};
}

void CProfileDocument::RestoreSnapshot(const SSnapshot& snapshot, uint32_t hint) {
    if (snapshot.model == nullptr) {
        return;
    }
    snapshot.model->RestoreProfileText(snapshot.text);
    m_model = snapshot.model;
    emit changed(hint, true);
}

void CProfileDocument::RollBack(const SSnapshot& before, uint32_t hint) {
    if (m_model == before.model && m_model->ProfileText() == before.text) {
        return;  // nothing was changed: every handle stays good
    }
    RestoreSnapshot(before, hint);
}

CProfileDocument::EEditResult CProfileDocument::Edit(const SEditStep& step,
                                                     const std::function<bool()>& change) {
    if (m_editDepth > 0) {
        // Part of the change running: the outer transaction keeps the snapshot.
        return change() ? EEditResult::kChanged : EEditResult::kRejected;
    }
    SSnapshot before = TakeSnapshot();
    bool accepted = false;
    ++m_editDepth;
    try {
        accepted = change();
    } catch (...) {
        --m_editDepth;
        RollBack(before, step.hint);
        throw;
    }
    --m_editDepth;
    if (!accepted) {
        RollBack(before, step.hint);
        return EEditResult::kRejected;
    }
    SSnapshot after = TakeSnapshot();
    if (after.model == before.model && after.text == before.text) {
        return EEditResult::kUnchanged;
    }
    // A read brings a model of its own: then no handle into the old tree may be used again.
    const bool replaced = after.model != before.model;
    m_modified = true;
    if (m_recorder) {
        m_recorder({step, std::move(before), std::move(after)});
    }
    emit changed(step.hint, replaced);
    return EEditResult::kChanged;
}

bool CProfileDocument::ReadRecordIntoProfile(VirtualCP& record) {
    const SEditStep step{LoadString(kMsgReadTitle), kWholeProfileHint};
    return Edit(step, [this, &record] { return SetVirtualCPData(record); }) !=
           EEditResult::kRejected;
}
