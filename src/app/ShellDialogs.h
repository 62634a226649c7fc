// The shell's own dialogs behind one interface, so that tests script them: the new-profile
// choice of File New, the dealer information editor, the About box and the cable check. CShellDialogs shows
// the real ones.
#pragma once

#include <optional>
#include <string>

class IShellDialogs {
  public:
    virtual ~IShellDialogs() = default;
    // The full path of the profile template chosen for File New; nothing when cancelled (or
    // when there is no template, after message 296).
    virtual std::optional<std::string> ChooseTemplate() = 0;
    virtual void EditDealerInfo() = 0;
    virtual void ShowAbout() = 0;
    // Help > Check Cable Setup: what the programming cable needs on this computer. Scripted
    // dialogs that do not count it need not show anything.
    virtual void ShowCableCheck() {}
};
