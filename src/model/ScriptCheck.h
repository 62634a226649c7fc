// The start-up's check of the rule engine on a thread of its own: an engine is made and runs a
// probe (can the program run at all), then runs the installed rule script while the start-up
// carries on. The verdict on each script text is kept for the process, so that the models that
// start the same text take it instead of compiling the text again. One check is owned by the
// start-up (CInstallation); CScriptHost reads the verdicts.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <thread>

#include "model/StoredValueRules.h"

class QJSEngine;

// What running a rule script text told.
struct SScriptVerdict {
    bool runs = false;         // the text ran; its global functions are callable
    bool scriptError = false;  // the engine reported an error of the text itself
    int line = 0;              // where, when scriptError
    std::string description;   // the engine's text of that error
    std::string failure;       // the start step that failed, as a trace names it
    // What the text's StoredValueRules gave, when it has that function and it ran.
    StoredValueRules valueRules;
    bool hasValueRules = false;
    int valueRulesErrorLine = 0;  // StoredValueRules raised: where, and its text
    std::string valueRulesErrorDescription;
};

class CScriptCheck {
  public:
    using Verdict = std::shared_future<SScriptVerdict>;

    // Starts making the engine on a thread of its own (on this one when no thread can be had or
    // there is no application object to run an engine under).
    CScriptCheck();
    // Waits for the thread; a script never given is not judged.
    ~CScriptCheck();
    CScriptCheck(const CScriptCheck&) = delete;
    CScriptCheck& operator=(const CScriptCheck&) = delete;

    // True when the engine could be made and ran the probe; waits for that.
    bool EngineAvailable();
    // Has text judged on that engine, the verdict kept for the process; nothing when the
    // process judged text already. Once only; nothing after a probe that failed.
    void JudgeScript(const std::string& text);

    // The verdict on text, ready or still being formed; nothing when text was never judged.
    static std::optional<Verdict> Find(const std::string& text);
    // Keeps a verdict the caller formed on its own engine.
    static void Remember(const std::string& text, const SScriptVerdict& verdict);
    // Runs text on engine and tells how that went.
    static SScriptVerdict Judge(QJSEngine& engine, const std::string& text);
    // Runs the availability probe on engine: a small script whose result is known.
    static bool Probe(QJSEngine& engine);

  private:
    void Run();
    void GiveText(std::optional<std::string> text);

    std::promise<bool> m_available;
    std::future<bool> m_availableResult;
    std::optional<bool> m_availableKnown;
    std::promise<std::optional<std::string>> m_text;
    std::future<std::optional<std::string>> m_textResult;
    bool m_textGiven = false;
    std::promise<SScriptVerdict> m_verdict;
    std::thread m_thread;
};
