#include "model/ScriptHost.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/VelmCPSException.h"
#include "model/ScriptNode.h"

namespace {

constexpr const char* kStartSource = "CRadioDataModel::Initialize";

}  // namespace

CScriptHost::CScriptHost(IMessageSink& sink) : m_sink(sink) {}

CScriptHost::~CScriptHost() {
    // The engine goes first so that no wrapper outlives the nodes it points at.
    m_engine.reset();
    FreeDetached();
}

void CScriptHost::Start(const std::string& scriptText) {
    m_engine.reset();
    auto engine = std::make_unique<QJSEngine>();
    if (!engine) {
        VELM_RAISE(kMsgFatalError101, "create QJSEngine failed", kStartSource);
    }
    QJSValue outcome = engine->evaluate(
        QString::fromUtf8(scriptText.data(), static_cast<qsizetype>(scriptText.size())),
        QStringLiteral("DataProfile.js"), 1);
    if (outcome.isError()) {
        ReportScriptError(outcome);
        VELM_RAISE(kMsgFatalError101, "ParseScriptText failed", kStartSource);
    }
    if (!engine->globalObject().isObject()) {
        VELM_RAISE(kMsgFatalError101, "GetScriptDispatch failed", kStartSource);
    }
    m_engine = std::move(engine);
}

bool CScriptHost::IsAvailable() {
    QJSEngine engine;
    QJSValue result =
        engine.evaluate(QStringLiteral("(function (a, b) { return a + b; })(20, 22)"));
    return !result.isError() && result.toInt() == 42;
}

CScriptHost::CallStatus CScriptHost::Call(const std::string& name, const QJSValueList& arguments,
                                          QJSValue& result) {
    if (!m_engine) {
        return CallStatus::NoSuchFunction;
    }
    QJSValue function = m_engine->globalObject().property(QString::fromStdString(name));
    if (!function.isCallable()) {
        return CallStatus::NoSuchFunction;
    }
    QJSValue outcome = function.call(arguments);
    PruneDetached();
    if (outcome.isError() || m_engine->hasError()) {
        if (!outcome.isError()) {
            outcome = m_engine->catchError();
        }
        ReportScriptError(outcome);
        return CallStatus::ScriptError;
    }
    result = outcome;
    return CallStatus::Ok;
}

QJSValue CScriptHost::Node(xmlNodePtr node) {
    if (node == nullptr || !m_engine) {
        return QJSValue(QJSValue::NullValue);
    }
    return m_engine->newQObject(new CScriptNode(node, this));
}

QJSValue CScriptHost::Attribute(xmlAttrPtr attribute) {
    return Node(reinterpret_cast<xmlNodePtr>(attribute));
}

QJSValue CScriptHost::Value(const QVariant& value) {
    return m_engine ? m_engine->toScriptValue(value) : QJSValue();
}

QJSValue CScriptHost::NewRef(int initial) {
    if (!m_engine) {
        return QJSValue();
    }
    QJSValue ref = m_engine->newObject();
    ref.setProperty(QStringLiteral("value"), initial);
    return ref;
}

int CScriptHost::RefValue(const QJSValue& ref) {
    QJSValue value = ref.property(QStringLiteral("value"));
    if (value.isBool()) {
        return value.toBool() ? 1 : 0;
    }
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
    auto* wrapper = qobject_cast<CScriptNode*>(value.toQObject());
    return wrapper != nullptr ? wrapper->Raw() : nullptr;
}

void CScriptHost::KeepDetached(xmlNodePtr node) {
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

void CScriptHost::ReportScriptError(const QJSValue& error) {
    int line = error.property(QStringLiteral("lineNumber")).toInt();
    std::string text = "IActiveScriptSite::OnScriptError()\nLine: " + std::to_string(line) + "\n" +
                       error.toString().toStdString();
    m_sink.ShowMessage(text);
}
