#include "cli/CliProgram.h"

#include "cli/CliError.h"
#include "cli/DeviceCommands.h"
#include "cli/DoctorCommand.h"
#include "cli/ExchangeCommands.h"
#include "cli/FileCommands.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

CCliProgram::CCliProgram(STerminal terminal, CCableSelector::DriverFactory kernelDriver)
    : m_terminal(terminal), m_kernelDriver(std::move(kernelDriver)) {}

int CCliProgram::Run(const std::vector<std::string>& args) {
    // diff keeps 1 for "different"; its troubles end with 2.
    bool diff = false;
    const auto failure = [&diff] {
        return diff ? CExchangeCommands::kExitTrouble : CCliError::kExitFailure;
    };
    try {
        const SCliOptions options = ParseCliOptions(args);
        diff = options.command == ECliCommand::Diff;
        if (options.help) {
            m_terminal.out << CommandHelp(options.command) << '\n';
            return 0;
        }
        if (options.command == ECliCommand::Doctor) {
            return RunDoctor(m_terminal.out, m_doctorEnvironment);
        }
        CTerminalUi ui(
            {m_terminal.inputIsTerminal, m_terminal.errorIsTerminal, options.yes, options.password},
            m_terminal.in, m_terminal.err);
        SCliContext context{options, m_terminal.out, ui};
        CInstallation environment(ui);
        if (options.command != ECliCommand::Cables && options.command != ECliCommand::Backups &&
            !environment.Load()) {
            return failure();
        }
        CDeviceCommands device(context, environment, m_kernelDriver);
        CFileCommands files(context, environment);
        CExchangeCommands exchange(context, environment, device);
        switch (options.command) {
            case ECliCommand::Cables:
                return device.Cables();
            case ECliCommand::Info:
                return device.Info();
            case ECliCommand::Read:
                return device.Read();
            case ECliCommand::Write:
                return options.fleet ? device.Fleet() : device.Write();
            case ECliCommand::Backups:
                return device.Backups();
            case ECliCommand::Reset:
                return device.Reset();
            case ECliCommand::Export:
                return options.csv ? exchange.ExportCsv() : files.Export();
            case ECliCommand::Import:
                return options.csv ? exchange.ImportCsv() : files.Import();
            case ECliCommand::Diff:
                return exchange.Diff();
            case ECliCommand::Validate:
                return files.Validate();
            case ECliCommand::Report:
                return files.Report();
            case ECliCommand::Doctor:
            case ECliCommand::None:
                break;
        }
        m_terminal.out << CommandHelp(ECliCommand::None) << '\n';
        return CCliError::kExitUsage;
    } catch (const CCliError& error) {
        m_terminal.err << error.Text() << '\n';
        return diff && error.ExitStatus() == CCliError::kExitFailure ? failure()
                                                                     : error.ExitStatus();
    } catch (const CVelmCPSException& error) {
        m_terminal.err << error.UserText() << '\n';
        return failure();
    } catch (const std::exception&) {
        m_terminal.err << LoadString(kMsgUnknownError) << '\n';
        return failure();
    }
}
