/*
 * Turns profile text into a live, validated tree and back into the form that is stored. Initialize
 * starts the rule script and a work document; LoadProfile then builds the schema, parses the given
 * text into the opera document, adds the fields its codeplug version lacks, validates it and
 * reparses the result as the live profile. TakeOffDoc goes the other way: it clones the live
 * profile into the opera document and strips those same fields. Both directions share m_addFields,
 * whose nodes live in the work document, so a load must come before TakeOffDoc.
 */
#include "model/RadioDataModel.h"

#include <libxml/xmlerror.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "core/XmlError.h"
#include "core/XmlString.h"
#include "model/CanonicalValues.h"
#include "model/ScriptHost.h"

namespace {

constexpr const char* kTemplateFolder = "profiletemplate";
constexpr const char* kLoadSource = "CRadioDataModel::LoadProfile";
constexpr const char* kOperaSource = "CRadioDataModel::InitialOperaDoc";

std::string LineOf(const std::string& text, int line) {
    std::istringstream in(text);
    std::string current;
    for (int i = 1; std::getline(in, current); ++i) {
        if (i == line) {
            if (!current.empty() && current.back() == '\r') {
                current.pop_back();
            }
            return current;
        }
    }
    return {};
}

// At most kExcerptLength characters of a source line, from a little before the 1-based
// position on, with "..." where the line goes on: a line may be the whole 128 KiB file.
constexpr size_t kExcerptLength = 60;
constexpr size_t kExcerptLead = 10;

// Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back over them puts a cut on the
// character's first byte, so an excerpt never holds half of one. An offset equal to the size is
// returned as it is.
size_t CharacterStart(const std::string& text, size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

std::string SourceExcerpt(const std::string& line, int position) {
    if (line.size() <= kExcerptLength) {
        return line;
    }
    const size_t at = position > 0 ? static_cast<size_t>(position - 1) : 0;
    size_t start = at > kExcerptLead ? at - kExcerptLead : 0;
    // Near the end of the line the window moves left to stay full. In a 200-byte ASCII line,
    // position 101 shows bytes 90 to 149 with dots on both sides, while position 200 would start
    // at 189 and is pulled back to 140, with dots only in front. The subtraction cannot wrap,
    // because short lines have already returned.
    start = std::min(start, line.size() - kExcerptLength);
    start = CharacterStart(line, start);
    const size_t end = CharacterStart(line, start + kExcerptLength);
    return (start > 0 ? "..." : "") + line.substr(start, end - start) +
           (end < line.size() ? "..." : "");
}

struct ValidationState {
    std::string message;
    int line = 0;
    int column = 0;
    bool failed = false;
    // The node the finding is about: an element, or an attribute of one.
    xmlNodePtr node = nullptr;
};

// Callback for both the schema parse and the validation. Only the first real error is kept, and
// later calls leave the state alone, so the message, the line and the node belong to the same
// finding.
void OnValidationError(void* userData, xmlErrorPtr error) {
    auto* state = static_cast<ValidationState*>(userData);
    if (state->failed || error == nullptr || error->level == XML_ERR_WARNING) {
        return;
    }
    state->failed = true;
    state->message = error->message != nullptr ? error->message : "schema validation failed";
    while (!state->message.empty() &&
           (state->message.back() == '\n' || state->message.back() == ' ')) {
        state->message.pop_back();
    }
    // Element names are the profile's own: "{namespace}setting" reads as "setting".
    const std::string qualified = std::string("{") + kProfileNamespaceUri + "}";
    for (size_t at; (at = state->message.find(qualified)) != std::string::npos;) {
        state->message.erase(at, qualified.size());
    }
    // These are the engine's own figures. They stand only when LocateInGivenText finds no element
    // with a line number to replace them.
    state->line = error->line;
    state->column = error->int2;
    // The node is borrowed from the document being checked, so it may be used only while that
    // document lives.
    state->node = static_cast<xmlNodePtr>(error->node);
}

// Where a finding lies in the text that was given: the line of its element (an element the
// migration added has none, so its parent's), and the 1-based position of the attribute (or
// of the element's start tag) in that line.
void LocateInGivenText(ValidationState& state, const std::string& given, std::string& sourceLine) {
    // Three steps follow: find the element and perhaps the attribute concerned, climb to an
    // element that came from the given text, then search that source line for the exact column.
    xmlNodePtr node = state.node;
    std::string attribute;
    if (node != nullptr && node->type == XML_ATTRIBUTE_NODE) {
        attribute = reinterpret_cast<const char*>(node->name);
        node = node->parent;
    } else if (size_t named = state.message.find(", attribute '"); named != std::string::npos) {
        // The engine reports an attribute's finding on its element and names it in the text.
        named += 13;
        // The 13 skipped characters are the searched text itself, up to and including its opening
        // quote, so "..., attribute 'freq': ..." yields freq.
        attribute = state.message.substr(named, state.message.find('\'', named) - named);
    }
    while (node != nullptr && node->type == XML_ELEMENT_NODE && xmlGetLineNo(node) <= 0) {
        node = node->parent;
        // The attribute belonged to the element being left, and looking for it on the parent's
        // line could point at an unrelated one.
        attribute.clear();
    }
    // Without such an element the engine's line and column stay, and sourceLine keeps what the
    // caller put in it.
    if (node == nullptr || node->type != XML_ELEMENT_NODE) {
        return;
    }
    state.line = static_cast<int>(xmlGetLineNo(node));
    sourceLine = LineOf(given, state.line);
    const std::string element = reinterpret_cast<const char*>(node->name);
    size_t at = sourceLine.find("<" + element);
    if (at != std::string::npos && !attribute.empty()) {
        // The leading space and the trailing "=" demand the whole name: looking for freq does not
        // stop at tx_freq. The +1 below then skips the space, so the column falls on the name's
        // first letter.
        const size_t named = sourceLine.find(" " + attribute + "=", at);
        at = named == std::string::npos ? at : named + 1;
    }
    // Column 0 means that the start tag was not found in that line; SourceExcerpt then shows the
    // line from its beginning.
    state.column = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Held through unique_ptr, the contexts are also released when a VELM_RAISE leaves LoadProfile
// early.
struct SchemaParserDeleter {
    void operator()(xmlSchemaParserCtxtPtr context) const noexcept {
        xmlSchemaFreeParserCtxt(context);
    }
};
struct SchemaValidDeleter {
    void operator()(xmlSchemaValidCtxtPtr context) const noexcept {
        xmlSchemaFreeValidCtxt(context);
    }
};

// Default reader, which hands the bytes over exactly as the file holds them and returns 1 when it
// cannot be opened.
int ReadPlainFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return 1;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return 0;
}

}  // namespace

CRadioDataModel::CRadioDataModel(CModelEnvironment environment) : m_env(std::move(environment)) {
    // From here on readTextFile can be called without a test; calling an empty std::function would
    // throw std::bad_function_call.
    if (!m_env.readTextFile) {
        m_env.readTextFile = ReadPlainFile;
    }
}

CRadioDataModel::~CRadioDataModel() {
    // The script host may still hold nodes detached from the profile tree, so it goes first,
    // whatever order the members are declared in.
    if (m_script) {
        m_script.reset();
    }
}

std::string CRadioDataModel::ProductPath(const std::string& file) const {
    return m_env.installPath + "/" + kTemplateFolder + "/" + file;
}

// An empty product file counts as missing. Clearing text first means that a failing reader leaves
// no earlier content behind.
bool CRadioDataModel::ReadProductFile(const std::string& path, std::string& text) const {
    text.clear();
    return m_env.readTextFile(path, text) == 0 && !text.empty();
}

bool CRadioDataModel::Initialize() {
    if (!m_script) {
        static class CNullSink : public IMessageSink {
          public:
            void ShowMessage(const std::string&) override {}
        } nullSink;
        m_script = std::make_unique<CScriptHost>(m_env.sink != nullptr ? *m_env.sink : nullSink);
    }
    std::string script;
    if (!ReadProductFile(ProductPath("DataProfile.js"), script)) {
        if (m_env.sink != nullptr) {
            m_env.sink->ShowMessage(LoadString(kMsgFilesNotAvailable));
        }
        return false;
    }
    m_script->Start(script);
    m_started = true;
    XmlEngineError error;
    // The root declares the profile namespace, which newElement in CollectAddFields passes on to
    // its elements, so that queries with the dfns prefix find them.
    std::string root = std::string("<root xmlns=\"") + kProfileNamespaceUri + "\"/>";
    if (!CXmlDocument::Parse(root, m_workDoc, error)) {
        VELM_RAISE(kMsgFatalError102, "create the work document failed",
                   "CRadioDataModel::Initialize");
    }
    m_workRoot = m_workDoc.Root();
    return true;
}

// Start can leave a script fault pending, and this call is where it is raised. LoadProfile calls
// it before it reports another failure and before it accepts a profile.
void CRadioDataModel::ConfirmScript() {
    if (m_script) {
        m_script->ConfirmStarted();
    }
}

// The order matters: detached nodes are freed while their old document exists, and the root item
// is emptied before the tree it points into goes.
void CRadioDataModel::DropProfile() {
    if (m_script) {
        m_script->FreeDetached();
    }
    m_rootItem = CDataItem();
    m_profileDoc = CXmlDocument();
    m_schema.reset();
}

// text is a path when isFile is true and the profile itself otherwise. On a started model the old
// profile is dropped first, so a failed load leaves the root item null; a caller that wants to
// keep the old profile has to load into another model, as CProfileDocument does.
bool CRadioDataModel::LoadProfile(const std::string& text, bool isFile) {
    try {
        if (m_started) {
            DropProfile();
        } else if (!Initialize()) {
            return false;
        }
        std::string schemaText;
        if (!ReadProductFile(ProductPath("DataProfile.xsd"), schemaText)) {
            // A script that does not run is reported ahead of the missing schema, because this
            // call raises before the message is shown.
            ConfirmScript();
            if (m_env.sink != nullptr) {
                m_env.sink->ShowMessage(LoadString(kMsgFilesNotAvailable));
            }
            return false;
        }
        XmlEngineError error;
        CXmlDocument schemaDoc;
        if (!CXmlDocument::Parse(schemaText, schemaDoc, error)) {
            VELM_RAISE(kMsgFatalError102, "DataProfile.xsd: " + error.Detail(), kLoadSource);
        }
        m_schemaDoc = std::move(schemaDoc);
        // The parser context reads a copy, so the schema owns everything it keeps.
        CXmlDocument parseCopy = m_schemaDoc.Clone();
        std::unique_ptr<xmlSchemaParserCtxt, SchemaParserDeleter> parser(
            xmlSchemaNewDocParserCtxt(parseCopy.Raw()));
        ValidationState schemaState;
        if (parser) {
            xmlSchemaSetParserStructuredErrors(parser.get(), OnValidationError, &schemaState);
            m_schema.reset(xmlSchemaParse(parser.get()));
        }
        if (!m_schema) {
            VELM_RAISE(kMsgFatalError102, "DataProfile.xsd: " + schemaState.message, kLoadSource);
        }
        m_schemaIndex = CSchemaIndex::Build(m_schemaDoc);

        if (!InitialOperaDoc(text, isFile)) {
            RaiseLoadingError(text, "The file cannot be read.", 0, 0, "");
        }
        // Needs the list that InitialOperaDoc has just collected, and must come before validation
        // so that the schema judges the profile with the added fields in it.
        ApplyAddFields(isFile);
        std::unique_ptr<xmlSchemaValidCtxt, SchemaValidDeleter> validator(
            xmlSchemaNewValidCtxt(m_schema.get()));
        if (!validator) {
            VELM_RAISE(kMsgFatalError102, "create the schema validator failed", kLoadSource);
        }
        // The migrated opera document is validated itself: its nodes keep the lines of the
        // text the person gave, so a finding names that line, not one of a migrated copy.
        ValidationState state;
        xmlSchemaSetValidStructuredErrors(validator.get(), OnValidationError, &state);
        // Both tests are needed: a non-zero result also covers an internal failure of the
        // validator for which the callback may never have run.
        if (xmlSchemaValidateDoc(validator.get(), m_operaDoc.Raw()) != 0 || state.failed) {
            std::string sourceLine;
            LocateInGivenText(state, m_givenText, sourceLine);
            RaiseLoadingError(text, state.message, state.line, state.column, sourceLine);
        }
        // What the schema accepts in several forms ("true", "+3") is kept in the one form the
        // codec, the pages and the stored file read alike.
        CanonicaliseValues(xmlDocGetRootElement(m_operaDoc.Raw()), m_schemaIndex);
        // Reparsing gives the live profile a tree of its own, so TakeOffDoc can later replace the
        // opera document without touching it.
        std::string profileText = m_operaDoc.ToString();
        CXmlDocument profile;
        if (!CXmlDocument::Parse(profileText, profile, error)) {
            RaiseLoadingError(text, error.message, error.line, error.column,
                              LineOf(profileText, error.line));
        }
        // This can still raise, so it comes before the members are set: a profile is taken over
        // only once the script is known to run.
        ConfirmScript();
        m_profileDoc = std::move(profile);
        m_rootItem =
            CDataItem(xmlDocGetRootElement(m_profileDoc.Raw()), m_script.get(), &m_schemaIndex);
        return true;
    } catch (CVelmCPSException& e) {
        if (m_script && m_script->IsPending()) {
            // The rule script was started first: a text that does not run is the fault told.
            try {
                ConfirmScript();
            } catch (CVelmCPSException& scriptFault) {
                VELM_RERAISE(scriptFault, kLoadSource);
            }
        }
        // Only the general engine error is renamed to a load failure; errors that already carry a
        // specific message keep it and just gain this source in their trace.
        if (e.MessageId() == kMsgUnknownError) {
            // An engine error on the way in: the profile could not be loaded.
            VELM_RAISE(kMsgFailedToLoadProfile, e.Trace(), kLoadSource);
        }
        VELM_RERAISE(e, kLoadSource);
    }
}

// Never returns normally, and LoadProfile relies on that, since it goes on using the document
// after each check. given is the path or the whole profile text, whichever LoadProfile received.
void CRadioDataModel::RaiseLoadingError(const std::string& given, const std::string& reason,
                                        int line, int position, const std::string& source) {
    std::string detail = FormatMessage(
        kMsgProfileLoadingError, {given, reason, std::to_string(line), std::to_string(position),
                                  SourceExcerpt(source, position)});
    VELM_RAISE(kMsgInvalidProfile, detail, kLoadSource);
}

// False means only that the file could not be read; text that does not parse or has an unusable
// version raises instead.
bool CRadioDataModel::InitialOperaDoc(const std::string& text, bool isFile) {
    std::string content;
    if (isFile) {
        // Goes through readTextFile, so an environment made by ServingFile answers with the bytes
        // already read and the file is not opened again.
        if (m_env.readTextFile(text, content) != 0) {
            return false;
        }
    } else {
        content = text;
    }
    XmlEngineError error;
    CXmlDocument opera;
    if (!CXmlDocument::Parse(content, opera, error)) {
        VELM_RAISE(kMsgInvalidProfile, "File='" + text + "'\nDesc: " + error.message, kOperaSource);
    }
    m_operaDoc = std::move(opera);
    // Kept because the opera document is about to be changed: LocateInGivenText looks up reported
    // lines in this text.
    m_givenText = std::move(content);
    CXmlNode factory = m_operaDoc.SelectSingleNode("//dfns:factory_setting");
    const bool present = factory && factory.HasAttribute("codeplug_version");
    // "+3" and "03" are the version 3 that the schema accepts them as.
    std::string version =
        present ? CanonicalValue("long", factory.GetAttribute("codeplug_version")) : std::string();
    int value = 0;
    auto [end, status] = std::from_chars(version.data(), version.data() + version.size(), value);
    // The end test refuses a number with something after it: "3a" parses as 3 but stops before the
    // "a".
    if (present && (status != std::errc() || end != version.data() + version.size())) {
        VELM_RAISE_WITH(kMsgValueNotANumber,
                        (std::vector<std::string>{isFile ? text : std::string(), "codeplug_version",
                                                  ShortenQuotedValues(version), "factory_setting"}),
                        "codeplug_version is not a number", kOperaSource);
    }
    // A version that is present has parsed by now, so what arrives here is a profile without
    // factory_setting or without its codeplug_version attribute.
    if (version.empty() || status != std::errc() || end != version.data() + version.size()) {
        XmlEngineError missing{
            "Object required",
            factory ? "codeplug_version is missing or not a number" : "factory_setting is missing",
            "XML document"};
        VELM_RAISE(kMsgFailedToLoadProfile, missing.Detail(), kOperaSource);
    }
    // Without an element for this version the migration would take the fields the profile has
    // for absent ones, overwrite them with defaults and strip them on storing.
    const CXmlDocument* settings = m_env.upgradeSettings;
    // Version 3 needs an element named CPVer3. With no settings document the test is skipped, and
    // CollectAddFields then returns an empty list, so nothing is added or stripped.
    if (settings != nullptr && !settings->IsNull() &&
        settings->SelectSingleNode("//dfns:CodePlugSetting/dfns:CPVer" + std::to_string(value))
            .IsNull()) {
        VELM_RAISE(kMsgCodeplugVersionUndescribed,
                   (isFile ? "File='" + text + "'\n" : std::string()) + "codeplug_version " +
                       version + " has no element in the upgrade setting document",
                   kOperaSource);
    }
    m_codeplugVersion = value;
    m_addFields = CollectAddFields(value);
    return true;
}

// Works out which fields a profile of this version lacks. keep gathers the entries the version
// already has, added those to supply, and a name in keep is never added. Every call creates a new
// pair of elements, so names from an earlier load do not count. The returned nodes belong to
// m_workDoc and stay usable for TakeOffDoc.
std::vector<CXmlNode> CRadioDataModel::CollectAddFields(int version) {
    if (m_workRoot.IsNull()) {
        VELM_RAISE(kMsgUnknownError, "the model is not started",
                   "CRadioDataModel::CollectAddFields");
    }
    auto newElement = [this](const std::string& name) {
        xmlNodePtr element =
            xmlNewDocNode(m_workDoc.Raw(), m_workRoot.Raw()->ns, AsXmlChar(name.c_str()), nullptr);
        xmlAddChild(m_workRoot.Raw(), element);
        return CXmlNode(element);
    };
    auto shallowCopyInto = [this](CXmlNode parent, CXmlNode entry) {
        // Mode 2 copies the element with its attributes and namespaces but without its children. A
        // copy is needed because the settings document is read-only here and a node can hang in
        // only one tree.
        xmlNodePtr copy = xmlDocCopyNode(entry.Raw(), m_workDoc.Raw(), 2);
        xmlAddChild(parent.Raw(), copy);
    };
    auto hasNamed = [this](CXmlNode parent, const std::string& name) {
        return !m_workDoc.SelectSingleNode("dfns:*[@name='" + name + "']", parent).IsNull();
    };

    CXmlNode keep = newElement("keepNode");
    std::string v = std::to_string(version);
    const std::string& region = m_env.regionName;
    const CXmlDocument* settings = m_env.upgradeSettings;
    CXmlNode added = newElement("addField_G" + v);
    if (settings == nullptr || settings->IsNull() || region.empty()) {
        return {};
    }
    for (CXmlNode entry : settings->SelectNodes("//dfns:CodePlugSetting/dfns:CPVer" + v +
                                                "/dfns:" + region + "/dfns:*[@isExist='1']")) {
        shallowCopyInto(keep, entry);
    }
    for (CXmlNode entry : settings->SelectNodes("//dfns:CodePlugSetting/dfns:CPVer" + v +
                                                "/dfns:RegionCommon/dfns:*[@isExist='1']")) {
        // Region entries were placed first, so a common entry of the same name is passed over.
        if (!hasNamed(keep, entry.GetAttribute("name"))) {
            shallowCopyInto(keep, entry);
        }
    }
    std::vector<CXmlNode> versions = settings->SelectNodes("//dfns:CodePlugSetting/dfns:*");
    // Runs from the last version element back to the second, so the latest description of a name
    // wins. An element's version is taken from its position, index p standing for version p + 1,
    // so the elements must be in ascending order without gaps. For version 2 among four elements,
    // indexes 3 and 2 supply entries with isExist 1, and index 1 supplies those with isExist 0.
    for (int p = static_cast<int>(versions.size()) - 1; p >= 1; --p) {
        CXmlNode element = versions[static_cast<size_t>(p)];
        std::string exists = version == p + 1 ? "0" : "1";
        std::vector<CXmlNode> entries =
            settings->SelectNodes("dfns:" + region + "/dfns:*[@isExist='" + exists + "']", element);
        for (CXmlNode common : settings->SelectNodes(
                 "dfns:RegionCommon/dfns:*[@isExist='" + exists + "']", element)) {
            entries.push_back(common);
        }
        for (CXmlNode entry : entries) {
            std::string name = entry.GetAttribute("name");
            // Tested again for each entry because added grows inside this loop. Region entries
            // come before common ones in the list, so they win here too.
            if (!hasNamed(added, name) && !hasNamed(keep, name)) {
                shallowCopyInto(added, entry);
            }
        }
    }
    return m_workDoc.SelectNodes("dfns:*", added);
}

void CRadioDataModel::ApplyAddFields(bool isFile) {
    for (CXmlNode entry : m_addFields) {
        std::string kind = entry.Name();
        if (kind == "CPField") {
            std::string name = entry.GetAttribute("name");
            std::string fallback = entry.GetAttribute("defaulvalue");
            std::string replaceBy = entry.GetAttribute("replaceby");
            for (CXmlNode element :
                 m_operaDoc.SelectNodes("//dfns:" + entry.GetAttribute("nodename"))) {
                std::string value = fallback;
                // A field that takes over from another attribute inherits its value; the default
                // is used when that attribute is missing or empty.
                if (!replaceBy.empty() && !element.GetAttribute(replaceBy).empty()) {
                    value = element.GetAttribute(replaceBy);
                }
                element.SetAttribute(name, value);
            }
        } else if (kind == "CPTag" && isFile) {
            // A profile converted from a record gets the attributes above but not these elements,
            // since isFile is false for it.
            std::string name = entry.GetAttribute("name");
            for (CXmlNode parent :
                 m_operaDoc.SelectNodes("//dfns:" + entry.GetAttribute("parentNode"))) {
                xmlNodePtr child =
                    xmlNewDocNode(m_operaDoc.Raw(), nullptr, AsXmlChar(name.c_str()), nullptr);
                // The new element reuses the namespace already declared at or above its parent.
                // Left without one, it would not match the dfns queries or the names in the
                // schema.
                xmlSetNs(child, xmlSearchNsByHref(m_operaDoc.Raw(), parent.Raw(),
                                                  AsXmlChar(kProfileNamespaceUri)));
                xmlAddChild(parent.Raw(), child);
            }
        }
    }
}

// Reverses ApplyAddFields on a clone, so the file gets the layout of its own codeplug version
// while the live profile keeps the added fields. Call it before OperaRootItem when the stored form
// is wanted.
void CRadioDataModel::TakeOffDoc() {
    try {
        if (m_profileDoc.IsNull()) {
            VELM_RAISE(kMsgUnknownError, "no profile is loaded", "CRadioDataModel::TakeOffDoc");
        }
        m_operaDoc = m_profileDoc.Clone();
        for (CXmlNode entry : m_addFields) {
            std::string kind = entry.Name();
            std::string name = entry.GetAttribute("name");
            if (kind == "CPField") {
                for (CXmlNode element :
                     m_operaDoc.SelectNodes("//dfns:" + entry.GetAttribute("nodename"))) {
                    element.RemoveAttribute(name);
                }
            } else if (kind == "CPTag") {
                for (CXmlNode parent :
                     m_operaDoc.SelectNodes("//dfns:" + entry.GetAttribute("parentNode"))) {
                    for (CXmlNode child : parent.ChildElements()) {
                        if (child.Name() == name) {
                            // xmlFreeNode does not detach a node, so without unlinking first the
                            // parent would keep a pointer to freed memory.
                            xmlUnlinkNode(child.Raw());
                            xmlFreeNode(child.Raw());
                        }
                    }
                }
            }
        }
    } catch (CVelmCPSException& e) {
        // Whatever went wrong, including the missing profile raised above, reaches the caller as
        // this one save error, with the original trace as its detail.
        VELM_RAISE(kMsgFileFormatErrorSave, e.Trace(), "CRadioDataModel::TakeOffDoc");
    }
}

// The item points into the opera document and is void once TakeOffDoc or another load replaces it.
// Changes made through it do not reach the live profile.
CDataItem CRadioDataModel::OperaRootItem() {
    if (m_operaDoc.IsNull()) {
        return {};
    }
    return CDataItem(xmlDocGetRootElement(m_operaDoc.Raw()), m_script.get(), &m_schemaIndex);
}

void CRadioDataModel::RestoreProfileText(const std::string& profileText) {
    // Parsed before anything is released, so text that fails to parse raises and leaves the
    // current profile in place. There is no schema check or migration here; the text is expected
    // to come from ProfileText of this model.
    CXmlDocument restored = CXmlDocument::ParseOrRaise(profileText, "CRadioDataModel::Restore");
    // Nodes the rules took out of the old tree still use its names: they go before it does.
    if (m_script) {
        m_script->FreeDetached();
    }
    m_profileDoc = std::move(restored);
    // The old tree is gone by now, so the root item is made anew; other handles into the old tree
    // must not be used again.
    m_rootItem =
        CDataItem(xmlDocGetRootElement(m_profileDoc.Raw()), m_script.get(), &m_schemaIndex);
}

// Serialises the tree anew on each call. CProfileDocument compares two such texts to tell whether
// an edit changed anything.
std::string CRadioDataModel::ProfileText() const {
    return m_profileDoc.IsNull() ? std::string() : m_profileDoc.ToString();
}

// Holds the migrated text after a load and the stripped text after TakeOffDoc.
std::string CRadioDataModel::OperaText() const {
    return m_operaDoc.IsNull() ? std::string() : m_operaDoc.ToString();
}
