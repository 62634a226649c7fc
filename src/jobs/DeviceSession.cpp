/*
 * Keeps the remembered password behind a mutex and hands out copies, so no thread reads the string
 * while another replaces it.
 */
#include "jobs/DeviceSession.h"

#include "jobs/SharedCableState.h"

std::string CDeviceSession::RememberedPassword() const {
    std::lock_guard lock(m_passwordMutex);
    return m_rememberedPassword;
}

void CDeviceSession::SetRememberedPassword(std::string password) {
    std::lock_guard lock(m_passwordMutex);
    m_rememberedPassword = std::move(password);
}

void CDeviceSession::ClearBusy() {
    // Comes before the flag: once jobRunning reads false, this call is done with the shared word.
    SetSharedBusy(false);
    jobRunning = false;
}

std::string PasswordText(const std::array<char, 4>& password) {
    std::string text;
    for (char c : password) {
        if (c == '\0') {
            break;
        }
        text += c;
    }
    return text;
}
