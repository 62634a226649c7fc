#include "app/reports/ReportMailer.h"

#include "app/reports/ReportWindowIds.h"

namespace {

// xdg-email's exit statuses: 2 a file named on the command line does not exist, 3 a required
// tool (a mail program) could not be found, 4 the action failed.
constexpr int kExitFileMissing = 2;

}  // namespace

CReportMailer::CReportMailer(QString program, QObject* parent)
    : QObject(parent), m_program(std::move(program)) {}

CReportMailer::~CReportMailer() {
    if (m_process) {
        // The mail program it started goes on by itself; the launcher is not waited for.
        m_process->disconnect(this);
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
}

QStringList CReportMailer::Arguments(const std::vector<std::string>& attachments) {
    QStringList arguments;
    for (const std::string& path : attachments) {
        arguments << QStringLiteral("--attach") << QString::fromStdString(path);
    }
    return arguments;
}

bool CReportMailer::Send(const std::vector<std::string>& attachments) {
    if (IsRunning()) {
        return true;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process.get(), &QProcess::finished, this, &CReportMailer::OnFinished);
    m_process->start(m_program, Arguments(attachments));
    if (!m_process->waitForStarted(5000)) {
        m_process.reset();
        return false;
    }
    return true;
}

bool CReportMailer::IsRunning() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

void CReportMailer::OnFinished(int exitCode, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit) {
        emit failed(kMsgMailNotAvailable);
    } else if (exitCode == kExitFileMissing) {
        emit failed(kMsgReportFilesMissing);
    } else if (exitCode != 0) {
        emit failed(kMsgMailNotAvailable);
    }
    emit ended();
}
