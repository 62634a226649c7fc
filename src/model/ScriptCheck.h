// Whether a rule script text runs on the rule engine, judged once per process for each text: a
// check begun at start-up runs on a thread of its own while the start-up carries on, and the
// models that start the same text take that verdict instead of compiling the text again.
// Process-wide; CScriptHost reads it, CInstallation begins it.
#pragma once

#include <future>
#include <optional>
#include <string>

class QJSEngine;

// What running a rule script text told.
struct SScriptVerdict {
    bool runs = false;         // the text ran; its global functions are callable
    bool scriptError = false;  // the engine reported an error of the text itself
    int line = 0;              // where, when scriptError
    std::string description;   // the engine's text of that error
    std::string failure;       // the start step that failed, as a trace names it
};

class CScriptCheck {
  public:
    using Verdict = std::shared_future<SScriptVerdict>;

    // Begins judging text on an engine of a thread of its own; nothing when text is judged or
    // being judged already, or when there is no application object to run an engine under.
    static void Begin(const std::string& text);
    // The verdict on text, ready or still being formed; nothing when text was never judged.
    static std::optional<Verdict> Find(const std::string& text);
    // Keeps a verdict the caller formed on its own engine.
    static void Remember(const std::string& text, const SScriptVerdict& verdict);
    // Runs text on engine and tells how that went.
    static SScriptVerdict Judge(QJSEngine& engine, const std::string& text);

  private:
    // Waits for every check still running; called as the application object goes, so that no
    // engine outlives it.
    static void WaitForAll();
};
