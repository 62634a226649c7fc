/*
 * Runs one command from its words to its exit status. The options are parsed first, then the
 * terminal side and the installation are set up, and a switch hands over to the device or file
 * commands, whose result becomes the status. Failures raised on the way end in the handlers at the
 * bottom, which write a text to the error stream.
 */
#include "cli/CliProgram.h"

#include "cli/CliError.h"
#include "cli/DeviceCommands.h"
#include "cli/FileCommands.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

// STerminal holds references, so the caller's streams must outlive this object.
CCliProgram::CCliProgram(STerminal terminal, CCableSelector::DriverFactory kernelDriver)
    : m_terminal(terminal), m_kernelDriver(std::move(kernelDriver)) {}

int CCliProgram::Run(const std::vector<std::string>& args) {
    try {
        const SCliOptions options = ParseCliOptions(args);
        if (options.help) {
            m_terminal.out << CommandHelp(options.command) << '\n';
            return 0;
        }
        CTerminalUi ui(
            {m_terminal.inputIsTerminal, m_terminal.errorIsTerminal, options.yes, options.password},
            m_terminal.in, m_terminal.err);
        // The context refers to options and ui, so both must be declared before it and outlive the
        // commands.
        SCliContext context{options, m_terminal.out, ui};
        CInstallation environment(ui);
        // Listing cables goes on without loading the installation.
        if (options.command != ECliCommand::Cables && !environment.Load()) {
            return CCliError::kExitFailure;
        }
        CDeviceCommands device(context, environment, m_kernelDriver);
        CFileCommands files(context, environment);
        switch (options.command) {
            case ECliCommand::Cables:
                return device.Cables();
            case ECliCommand::Info:
                return device.Info();
            case ECliCommand::Read:
                return device.Read();
            case ECliCommand::Write:
                return device.Write();
            case ECliCommand::Reset:
                return device.Reset();
            case ECliCommand::Export:
                return files.Export();
            case ECliCommand::Import:
                return files.Import();
            case ECliCommand::Validate:
                return files.Validate();
            case ECliCommand::Report:
                return files.Report();
            case ECliCommand::None:
                break;
        }
        // ParseCliOptions returns None only together with help, which was answered above.
        m_terminal.out << CommandHelp(ECliCommand::None) << '\n';
        return CCliError::kExitUsage;
    } catch (const CCliError& error) {
        // CCliError derives from CVelmCPSException and must be caught first, or a usage error
        // would lose its status 2.
        m_terminal.err << error.Text() << '\n';
        return error.ExitStatus();
    } catch (const CVelmCPSException& error) {
        m_terminal.err << error.UserText() << '\n';
        return CCliError::kExitFailure;
    } catch (const std::exception&) {
        m_terminal.err << LoadString(kMsgUnknownError) << '\n';
        return CCliError::kExitFailure;
    }
}
