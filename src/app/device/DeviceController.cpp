#include "app/device/DeviceController.h"

#include "app/DocumentHost.h"
#include "app/UserQuestions.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "startup/Installation.h"

struct CDeviceController::SState {
    CInstallation& installation;
    IUserQuestions& questions;
    IDocumentHost& documents;
    SDeviceOptions options;
    QWidget* window;
};

CDeviceController::CDeviceController(CInstallation& installation, IUserQuestions& questions,
                                     IDocumentHost& documents, SDeviceOptions options,
                                     QWidget* window)
    : m_state(std::make_unique<SState>(
          SState{installation, questions, documents, std::move(options), window})) {}

CDeviceController::~CDeviceController() {
    Stop();
}

void CDeviceController::Start() {}

void CDeviceController::Stop() {}

std::string CDeviceController::CableStateText() const {
    return LoadString(m_state->options.simulatedModel ? kMsgCableConnected : kMsgCableNotConnected);
}

bool CDeviceController::CanOperate() const {
    return false;
}

bool CDeviceController::IsBusy() const {
    return false;
}

void CDeviceController::Read() {}

void CDeviceController::Write() {}

void CDeviceController::Reset() {}
