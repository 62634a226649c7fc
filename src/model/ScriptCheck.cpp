#include "model/ScriptCheck.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QString>

#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

struct SChecks {
    std::mutex mutex;
    std::map<std::string, CScriptCheck::Verdict> verdicts;
    bool waitsAtExit = false;
};

SChecks& Checks() {
    static SChecks checks;
    return checks;
}

}  // namespace

void CScriptCheck::Begin(const std::string& text) {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    SChecks& checks = Checks();
    const std::lock_guard lock(checks.mutex);
    if (checks.verdicts.count(text) != 0) {
        return;
    }
    try {
        Verdict verdict = std::async(std::launch::async, [text] {
                              QJSEngine engine;
                              return Judge(engine, text);
                          }).share();
        checks.verdicts.emplace(text, std::move(verdict));
    } catch (const std::system_error&) {
        // No thread to spare: the first model that starts the text judges it itself.
        return;
    }
    if (!checks.waitsAtExit) {
        qAddPostRoutine(&CScriptCheck::WaitForAll);
        checks.waitsAtExit = true;
    }
}

std::optional<CScriptCheck::Verdict> CScriptCheck::Find(const std::string& text) {
    SChecks& checks = Checks();
    const std::lock_guard lock(checks.mutex);
    const auto found = checks.verdicts.find(text);
    if (found == checks.verdicts.end()) {
        return std::nullopt;
    }
    return found->second;
}

void CScriptCheck::Remember(const std::string& text, const SScriptVerdict& verdict) {
    std::promise<SScriptVerdict> formed;
    formed.set_value(verdict);
    SChecks& checks = Checks();
    const std::lock_guard lock(checks.mutex);
    checks.verdicts.insert_or_assign(text, formed.get_future().share());
}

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
    verdict.runs = true;
    return verdict;
}

void CScriptCheck::WaitForAll() {
    std::vector<Verdict> running;
    {
        SChecks& checks = Checks();
        const std::lock_guard lock(checks.mutex);
        for (const auto& [text, verdict] : checks.verdicts) {
            running.push_back(verdict);
        }
    }
    for (const Verdict& verdict : running) {
        verdict.wait();
    }
}
