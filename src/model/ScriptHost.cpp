/*
 * Runs the rule script for one model and puts off making an engine where it can. Start takes over
 * a verdict the process already has and leaves m_engine empty, or judges a new text at once and
 * keeps the engine that ran it. ConfirmStarted settles a pending verdict, and Engine makes the
 * missing engine when a call or an argument maker first needs it. Nodes that scripts take out of
 * the tree collect in m_detached until they are attached again or freed.
 */
#include "model/ScriptHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/VelmCPSException.h"
#include "model/ScriptNode.h"

namespace {

// Named as the source of a refused start even when the refusal comes later, from ConfirmStarted.
constexpr const char* kStartSource = "CRadioDataModel::Initialize";

}  // namespace

CScriptHost::CScriptHost(IMessageSink& sink) : m_sink(sink) {}

CScriptHost::~CScriptHost() {
    // The engine goes first so that no wrapper outlives the nodes it points at.
    m_engine.reset();
    FreeDetached();
}

void CScriptHost::Start(const std::string& scriptText) {
    // Everything known of the previous text goes first, so a start that raises leaves the host
    // stopped. m_detached stays, because those nodes belong to the document and not to the script.
    m_engine.reset();
    m_started = false;
    m_runFailed = false;
    m_pending.reset();
    m_confirmed.reset();
    m_valueRulesErrorShown = false;
    m_text = scriptText;
    if (std::optional<CScriptCheck::Verdict> judged = CScriptCheck::Find(scriptText)) {
        // The process has run this text already, or runs it now on a thread of its own.
        m_pending = std::move(judged);
        // Set before the verdict is confirmed, since ConfirmStarted takes it back when the text
        // does not run.
        m_started = true;
        // Waiting zero seconds asks whether the verdict is ready without blocking. A failure known
        // by now is raised from Start; one still being formed surfaces in ConfirmStarted,
        // ValueRules or the first use of the engine.
        if (m_pending->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ConfirmStarted();
        }
        return;
    }
    auto engine = std::make_unique<QJSEngine>();
    const SScriptVerdict verdict = CScriptCheck::Judge(*engine, scriptText);
    // Stored before a possible refusal, so a failing text is remembered too and is not run again
    // by the next Start.
    CScriptCheck::Remember(scriptText, verdict);
    if (!verdict.runs) {
        Refuse(verdict);
    }
    m_confirmed = verdict;
    m_engine = std::move(engine);
    m_started = true;
}

void CScriptHost::ConfirmStarted() {
    if (!m_pending) {
        return;
    }
    std::optional<SScriptVerdict> verdict;
    try {
        verdict = m_pending->get();
    } catch (const std::exception&) {
        // The check itself broke down (out of memory on its thread): judge here instead.
    }
    // Cleared before Refuse can raise, so a failed verdict is raised once and a second call
    // returns quietly.
    m_pending.reset();
    if (!verdict) {
        auto engine = std::make_unique<QJSEngine>();
        verdict = CScriptCheck::Judge(*engine, m_text);
        // An engine that has just run the text already has its functions, so it is kept and Engine
        // need not run the text again.
        if (verdict->runs) {
            m_engine = std::move(engine);
        }
    }
    if (!verdict->runs) {
        m_started = false;
        Refuse(*verdict);
    }
    m_confirmed = std::move(verdict);
}

// The pointer leads into m_confirmed and holds until the next Start or the end of this host. No
// engine is made for it unless the background check broke down.
const StoredValueRules* CScriptHost::ValueRules() {
    if (!m_started) {
        return nullptr;
    }
    ConfirmStarted();
    if (!m_confirmed) {
        return nullptr;
    }
    if (!m_confirmed->valueRulesErrorDescription.empty()) {
        // One message per Start, however often the rules are asked for.
        if (!m_valueRulesErrorShown) {
            m_valueRulesErrorShown = true;
            ReportScriptError(m_confirmed->valueRulesErrorLine,
                              m_confirmed->valueRulesErrorDescription);
        }
        return nullptr;
    }
    return m_confirmed->hasValueRules ? &m_confirmed->valueRules : nullptr;
}

QJSEngine* CScriptHost::Engine() {
    if (m_engine || !m_started) {
        return m_engine.get();
    }
    // May raise when the verdict turns out bad, and may itself leave an engine behind, hence the
    // second look at m_engine.
    ConfirmStarted();
    if (m_engine) {
        return m_engine.get();
    }
    // The verdict came from an engine this host does not have, so the text must run again here to
    // define its functions. The rules read along the way are dropped; m_confirmed keeps the first
    // ones.
    auto engine = std::make_unique<QJSEngine>();
    const SScriptVerdict verdict = CScriptCheck::Judge(*engine, m_text);
    if (!verdict.runs) {
        // Judged to run before, yet not now: the calls fail and say so.
        m_started = false;
        // With m_started cleared the text is not tried again, and this flag makes later calls end
        // as ScriptError instead of NoSuchFunction.
        m_runFailed = true;
        if (verdict.scriptError) {
            ReportScriptError(verdict.line, verdict.description);
        }
        return nullptr;
    }
    m_engine = std::move(engine);
    return m_engine.get();
}

// The script's own error is shown before the raise, because the exception carries just the failed
// step and not the line or description.
void CScriptHost::Refuse(const SScriptVerdict& verdict) {
    if (verdict.scriptError) {
        ReportScriptError(verdict.line, verdict.description);
    }
    VELM_RAISE(kMsgFatalError101, verdict.failure, kStartSource);
}

bool CScriptHost::IsAvailable() {
    QJSEngine engine;
    return CScriptCheck::Probe(engine);
}

CScriptHost::CallStatus CScriptHost::Call(const std::string& name, const QJSValueList& arguments,
                                          QJSValue& result) {
    QJSEngine* engine = Engine();
    if (engine == nullptr) {
        return m_runFailed ? CallStatus::ScriptError : CallStatus::NoSuchFunction;
    }
    QJSValue function = engine->globalObject().property(QString::fromStdString(name));
    if (!function.isCallable()) {
        return CallStatus::NoSuchFunction;
    }
    QJSValue outcome = function.call(arguments);
    // Done before the error check, so it also happens after a failed call. A node left in the list
    // after going back into a tree would dangle once that tree is freed.
    PruneDetached();
    // An error can come back as the result or stay pending on the engine. catchError takes the
    // pending one off, so it cannot spill into the next call.
    if (outcome.isError() || engine->hasError()) {
        if (!outcome.isError()) {
            outcome = engine->catchError();
        }
        ReportScriptError(outcome.property(QStringLiteral("lineNumber")).toInt(),
                          outcome.toString().toStdString());
        return CallStatus::ScriptError;
    }
    result = outcome;
    return CallStatus::Ok;
}

QJSValue CScriptHost::Node(xmlNodePtr node) {
    QJSEngine* engine = node != nullptr ? Engine() : nullptr;
    if (engine == nullptr) {
        return QJSValue(QJSValue::NullValue);
    }
    // Each call makes a new wrapper, so two wrappers of one node are different script objects. The
    // wrapper has no parent, which leaves its deletion to the engine's garbage collector.
    return engine->newQObject(new CScriptNode(node, this));
}

QJSValue CScriptHost::Attribute(xmlAttrPtr attribute) {
    // libxml2 attributes and nodes begin with the same fields, so the type can be read through
    // either pointer, and CScriptNode tells them apart by it.
    return Node(reinterpret_cast<xmlNodePtr>(attribute));
}

QJSValue CScriptHost::Value(const QVariant& value) {
    QJSEngine* engine = Engine();
    return engine != nullptr ? engine->toScriptValue(value) : QJSValue();
}

QJSValue CScriptHost::NewRef(int initial) {
    QJSEngine* engine = Engine();
    if (engine == nullptr) {
        return QJSValue();
    }
    // Scripts receive numbers by value, so an object carries the result back: after NewRef(5), a
    // script that sets ref.value = 7 makes RefValue return 7.
    QJSValue ref = engine->newObject();
    ref.setProperty(QStringLiteral("value"), initial);
    return ref;
}

int CScriptHost::RefValue(const QJSValue& ref) {
    QJSValue value = ref.property(QStringLiteral("value"));
    if (value.isBool()) {
        return value.toBool() ? 1 : 0;
    }
    // A missing or non-numeric value becomes NaN and gives 0. Finite numbers lose their fraction
    // and wrap at 32 bits: 3.9 gives 3 and 4294967297 gives 1.
    double number = value.toNumber();
    if (!std::isfinite(number)) {
        return 0;
    }
    // The script's number as a 32-bit integer, the way the engine converts to int32.
    return value.toInt();
}

xmlNodePtr CScriptHost::NodeOf(const QJSValue& value) {
    if (!value.isQObject()) {
        return nullptr;
    }
    // The cast gives null for a QObject of another class and for a wrapper that is already
    // deleted.
    auto* wrapper = qobject_cast<CScriptNode*>(value.toQObject());
    return wrapper != nullptr ? wrapper->Raw() : nullptr;
}

void CScriptHost::KeepDetached(xmlNodePtr node) {
    // A node listed twice would be freed twice.
    if (node != nullptr &&
        std::find(m_detached.begin(), m_detached.end(), node) == m_detached.end()) {
        m_detached.push_back(node);
    }
}

void CScriptHost::PruneDetached() {
    // A node that went back into a tree is owned by that tree again.
    std::erase_if(m_detached, [](xmlNodePtr node) { return node->parent != nullptr; });
}

void CScriptHost::FreeDetached() {
    // Only nodes that still hang in no tree are freed; the others went back into a document or
    // into another detached node and go with it. All parents are looked at before any free.
    std::vector<xmlNodePtr> roots;
    // If A and B are both listed and B now hangs under A, A alone becomes a root and its release
    // takes B along.
    for (xmlNodePtr node : m_detached) {
        if (node->parent == nullptr) {
            roots.push_back(node);
        }
    }
    m_detached.clear();
    for (xmlNodePtr node : roots) {
        xmlFreeNode(node);
    }
}

void CScriptHost::ReportScriptError(int line, const std::string& description) {
    m_sink.ShowMessage("IActiveScriptSite::OnScriptError()\nLine: " + std::to_string(line) + "\n" +
                       description);
}
