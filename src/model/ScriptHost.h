// The rule engine of one profile data model: runs the product's rule script "DataProfile.js"
// on a QJSEngine and calls its global functions by name. Owned by CRadioDataModel; every
// CDataItem of that model borrows it.
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QJSValueList>
#include <QVariant>

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

class IMessageSink;

class CScriptHost {
  public:
    // How a call ended.
    enum class CallStatus { Ok, NoSuchFunction, ScriptError };

    explicit CScriptHost(IMessageSink& sink);
    ~CScriptHost();
    CScriptHost(const CScriptHost&) = delete;
    CScriptHost& operator=(const CScriptHost&) = delete;

    // Creates a fresh engine and runs the whole script text so that its functions become
    // callable. Raises 137 (source "CRadioDataModel::Initialize") when the engine cannot be
    // set up or the text does not run; the script error is shown once before.
    void Start(const std::string& scriptText);
    bool IsStarted() const { return m_engine != nullptr; }

    // Start-up check of the application: an engine can be created and run a script.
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
    void PruneDetached();
    void ReportScriptError(const QJSValue& error);

    IMessageSink& m_sink;
    std::unique_ptr<QJSEngine> m_engine;
    std::vector<xmlNodePtr> m_detached;
};
