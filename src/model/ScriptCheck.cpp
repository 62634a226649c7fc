/*
 * Judges a rule script on a background thread and keeps the outcome per script text for the whole
 * process. The constructor starts the thread, which probes an engine, answers through m_available
 * and then blocks on m_text; JudgeScript or the destructor hands over a text, or nothing, exactly
 * once. JudgeScript puts the future of m_verdict into the shared table before it gives the text,
 * so Find can return a verdict that is still being formed. The table is guarded by its mutex,
 * while the promises carry everything that passes between the two threads.
 */
#include "model/ScriptCheck.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QJSValueIterator>
#include <QString>

#include <pthread.h>

#include <csignal>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace {

// Holds futures instead of finished verdicts, so the mutex is taken for a lookup or an insert and
// never while a script runs.
struct SVerdicts {
    std::mutex mutex;
    std::map<std::string, CScriptCheck::Verdict> byText;
};

SVerdicts& Verdicts() {
    static SVerdicts verdicts;
    return verdicts;
}

}  // namespace

CScriptCheck::CScriptCheck()
    : m_availableResult(m_available.get_future()), m_textResult(m_text.get_future()) {
    // EngineAvailable then probes on an engine of the calling thread, and JudgeScript returns at
    // once because no thread is joinable.
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    // The thread takes none of the signals a person or the system sends the program: they
    // reach the thread that handles them, as in a program without this one.
    sigset_t asynchronous;
    sigemptyset(&asynchronous);
    for (int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGCHLD}) {
        sigaddset(&asynchronous, signal);
    }
    sigset_t previous;
    // A new thread inherits the mask of its creator, so the signals are blocked before it starts;
    // blocking them inside Run would leave a gap.
    pthread_sigmask(SIG_BLOCK, &asynchronous, &previous);
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to spare: the probe runs here and each model judges the script itself.
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

CScriptCheck::~CScriptCheck() {
    // Run blocks on the text, so without this empty answer the join below would never return. If a
    // text was given, the join lasts until the script has run, which keeps the promises alive for
    // the thread.
    if (!m_textGiven) {
        GiveText(std::nullopt);
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CScriptCheck::Run() {
    // Tells the handler which promise is still open, since setting one a second time would itself
    // throw.
    bool availableSet = false;
    try {
        QJSEngine engine;
        const bool available = Probe(engine);
        m_available.set_value(available);
        availableSet = true;
        const std::optional<std::string> text = m_textResult.get();
        if (!text) {
            return;
        }
        // The table already holds a future for this text. Throwing passes the failure to
        // m_verdict, so a waiting model gets an exception instead of blocking for good.
        if (!available) {
            throw std::runtime_error("no rule engine");
        }
        m_verdict.set_value(Judge(engine, *text));
    } catch (...) {
        // Whoever waits learns that the check broke down and judges on its own.
        if (!availableSet) {
            m_available.set_exception(std::current_exception());
        } else {
            m_verdict.set_exception(std::current_exception());
        }
    }
}

// The promise takes one value, so callers look at m_textGiven first.
void CScriptCheck::GiveText(std::optional<std::string> text) {
    m_textGiven = true;
    m_text.set_value(std::move(text));
}

bool CScriptCheck::EngineAvailable() {
    // A std::future can be read once; later calls use the stored answer.
    if (m_availableKnown) {
        return *m_availableKnown;
    }
    if (m_thread.joinable()) {
        try {
            m_availableKnown = m_availableResult.get();
        } catch (const std::exception&) {
        }
    }
    // Reached without a thread, or when the thread ended in an exception before it could answer.
    if (!m_availableKnown) {
        QJSEngine engine;
        m_availableKnown = Probe(engine);
    }
    return *m_availableKnown;
}

void CScriptCheck::JudgeScript(const std::string& text) {
    if (m_textGiven || !m_thread.joinable()) {
        return;
    }
    {
        SVerdicts& verdicts = Verdicts();
        const std::lock_guard lock(verdicts.mutex);
        // If the text is already in the table, its entry stays, the new future is dropped and
        // nobody waits for m_verdict.
        if (!verdicts.byText.emplace(text, m_verdict.get_future().share()).second) {
            // Judged by the process already: the thread has nothing more to do.
            GiveText(std::nullopt);
            return;
        }
    }
    GiveText(text);
}

std::optional<CScriptCheck::Verdict> CScriptCheck::Find(const std::string& text) {
    SVerdicts& verdicts = Verdicts();
    const std::lock_guard lock(verdicts.mutex);
    const auto found = verdicts.byText.find(text);
    if (found == verdicts.byText.end()) {
        return std::nullopt;
    }
    // The caller gets its own copy of the shared future and waits on it after the lock is gone.
    return found->second;
}

void CScriptCheck::Remember(const std::string& text, const SScriptVerdict& verdict) {
    std::promise<SScriptVerdict> formed;
    formed.set_value(verdict);
    SVerdicts& verdicts = Verdicts();
    const std::lock_guard lock(verdicts.mutex);
    // Replaces an earlier entry for the same text; models that already took the old future keep
    // their result.
    verdicts.byText.insert_or_assign(text, formed.get_future().share());
}

namespace {

// The script's StoredValueRules as plain data, so that the open check needs no engine of its own.
void ReadValueRules(QJSEngine& engine, SScriptVerdict& verdict) {
    const QJSValue function = engine.globalObject().property(QStringLiteral("StoredValueRules"));
    if (!function.isCallable()) {
        return;
    }
    const QJSValue result = function.call();
    // The script still counts as running. The error is stored here and shown when a model asks for
    // the rules.
    if (result.isError()) {
        verdict.valueRulesErrorLine = result.property(QStringLiteral("lineNumber")).toInt();
        verdict.valueRulesErrorDescription = result.toString().toStdString();
        return;
    }
    if (!result.isObject()) {
        return;
    }
    QJSValueIterator it(result.property(QStringLiteral("setting")));
    while (it.hasNext()) {
        it.next();
        const QJSValue entry = it.value();
        SStoredValueRule rule;
        const QJSValue values = entry.property(QStringLiteral("values"));
        if (values.isArray()) {
            const int length = values.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < length; ++i) {
                // Script numbers are doubles and the cast drops the fraction: values [0, 2.9]
                // become 0 and 2.
                rule.values.push_back(static_cast<int64_t>(values.property(i).toNumber()));
            }
        } else {
            rule.low = static_cast<int64_t>(entry.property(QStringLiteral("low")).toNumber());
            // A string here is stored as a name and "high" is not read; otherwise "high" gives the
            // upper bound as a number.
            const QJSValue limit = entry.property(QStringLiteral("highLimit"));
            if (limit.isString()) {
                rule.highLimit = limit.toString().toStdString();
            } else {
                rule.high = static_cast<int64_t>(entry.property(QStringLiteral("high")).toNumber());
            }
        }
        verdict.valueRules[it.name().toStdString()] = std::move(rule);
    }
    verdict.hasValueRules = true;
}

}  // namespace

// Evaluating the text also defines its functions on the engine, so a caller that keeps the engine
// can call them afterwards. The first line is numbered 1, so reported lines match the script.
SScriptVerdict CScriptCheck::Judge(QJSEngine& engine, const std::string& text) {
    SScriptVerdict verdict;
    const QJSValue outcome =
        engine.evaluate(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                        QStringLiteral("DataProfile.js"), 1);
    if (outcome.isError()) {
        verdict.scriptError = true;
        verdict.line = outcome.property(QStringLiteral("lineNumber")).toInt();
        verdict.description = outcome.toString().toStdString();
        verdict.failure = "ParseScriptText failed";
        return verdict;
    }
    if (!engine.globalObject().isObject()) {
        verdict.failure = "GetScriptDispatch failed";
        return verdict;
    }
    // Set before the value rules are read, so an error in StoredValueRules does not make the whole
    // text count as failed.
    verdict.runs = true;
    ReadValueRules(engine, verdict);
    return verdict;
}

// The function is anonymous and leaves no global behind, so Run can judge the rule script on the
// same engine.
bool CScriptCheck::Probe(QJSEngine& engine) {
    const QJSValue result =
        engine.evaluate(QStringLiteral("(function (a, b) { return a + b; })(20, 22)"));
    return !result.isError() && result.toInt() == 42;
}
