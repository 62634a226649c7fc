// E-mail of a report: the user's mail program is started through "xdg-email" with the report
// (and for the Customer Handout its pictures) attached, as an argument list (no shell), and
// the compose window is left to the person. The mailer lives until the launcher ends, so the
// report window stays usable meanwhile; what went wrong is told through failed().
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class CReportMailer : public QObject {
    Q_OBJECT

  public:
    static constexpr const char* kDefaultProgram = "xdg-email";

    explicit CReportMailer(QString program = QString::fromLatin1(kDefaultProgram),
                           QObject* parent = nullptr);
    ~CReportMailer() override;

    // The launcher's arguments: "--attach" and the path, for each attachment in order.
    static QStringList Arguments(const std::vector<std::string>& attachments);

    // Starts the launcher; false when it cannot be started (no mail program: message 393).
    bool Send(const std::vector<std::string>& attachments);
    bool IsRunning() const;

  signals:
    // The launcher ended with a failure: 393 when it found no mail program, 315 when an
    // attachment was missing.
    void failed(unsigned messageId);
    // The launcher has ended, whatever its result.
    void ended();

  private:
    void OnFinished(int exitCode, QProcess::ExitStatus status);

    QString m_program;
    std::unique_ptr<QProcess> m_process;
};
