// The rule engine of one profile data model: runs the product's rule script "DataProfile.js"
// on a QJSEngine and calls its global functions by name. Owned by CRadioDataModel; every
// CDataItem of that model borrows it. A text the process has judged already (CScriptCheck) is
// not compiled again until a rule is first called.
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QJSValueList>
#include <QVariant>

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ScriptCheck.h"

class IMessageSink;

class CScriptHost {
  public:
    // How a call ended.
    enum class CallStatus { Ok, NoSuchFunction, ScriptError };

    explicit CScriptHost(IMessageSink& sink);
    ~CScriptHost();
    CScriptHost(const CScriptHost&) = delete;
    CScriptHost& operator=(const CScriptHost&) = delete;

    // Takes the whole script text whose functions become callable. Raises 137 (source
    // "CRadioDataModel::Initialize") when the engine cannot be set up or the text does not run;
    // the script error is shown once before. A text never judged is run on a fresh engine at
    // once; one judged or being judged (CScriptCheck) is run on this host's engine when a rule
    // is first called, and its verdict, still being formed, is confirmed by ConfirmStarted.
    void Start(const std::string& scriptText);
    bool IsStarted() const { return m_started; }
    // True while the verdict on the started text is still to be confirmed.
    bool IsPending() const { return m_pending.has_value(); }
    // Waits for the verdict on the started text: raises 137 as Start does when it does not run.
    void ConfirmStarted();

    // What the started text's StoredValueRules allows, read when the text was judged; null when
    // the text has no such function or nothing is started. One that raised is shown once as a
    // script error (as a call would) and gives null. Raises 137 as ConfirmStarted does.
    const StoredValueRules* ValueRules();

    // An engine can be created and run a script (the start-up runs the same probe through
    // CScriptCheck, on a thread of its own).
    static bool IsAvailable();

    // Calls the global function name with the arguments in order. A runtime error of the
    // script is shown once ("IActiveScriptSite::OnScriptError()\nLine: %d\n<description>").
    CallStatus Call(const std::string& name, const QJSValueList& arguments, QJSValue& result);

    // Argument makers. A node goes to the script as a CScriptNode wrapper; a by-reference
    // integer is an object {value: n} whose value the caller reads back with RefValue.
    QJSValue Node(xmlNodePtr node);
    QJSValue Attribute(xmlAttrPtr attribute);
    QJSValue Value(const QVariant& value);
    QJSValue NewRef(int initial = 0);
    static int RefValue(const QJSValue& ref);
    // The XML node a script result stands for, or null when it is no node wrapper.
    static xmlNodePtr NodeOf(const QJSValue& value);

    // Nodes a script took out of the document; freed with FreeDetached before their
    // document goes (wrappers held by the engine may still point at them until then).
    void KeepDetached(xmlNodePtr node);
    void FreeDetached();

  private:
    // The engine running the started text, made when first needed; null when there is none.
    QJSEngine* Engine();
    [[noreturn]] void Refuse(const SScriptVerdict& verdict);
    void PruneDetached();
    void ReportScriptError(int line, const std::string& description);

    IMessageSink& m_sink;
    std::string m_text;
    bool m_started = false;
    bool m_runFailed = false;  // the text did not run when the engine was made for a call
    std::optional<CScriptCheck::Verdict> m_pending;
    std::optional<SScriptVerdict> m_confirmed;  // the verdict on m_text, once known
    bool m_valueRulesErrorShown = false;
    std::unique_ptr<QJSEngine> m_engine;
    std::vector<xmlNodePtr> m_detached;
};
