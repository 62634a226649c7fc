/*
 * Turns the argument list into options and hands them to the application object, whose Run result
 * becomes the return value. Both checks come before that object is built, so a refused command
 * line shows a message and returns 2 without starting it.
 */
#include "app/AppMain.h"

#include <QApplication>

#include "app/AppIcons.h"

#include "app/DialogQuestions.h"
#include "app/VelmCPSApp.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"

int RunDesktopProgram(const QStringList& arguments) {
    // Every window and message box carries the program's icon; the desktop entry names it.
    QApplication::setWindowIcon(AppIcon("velmcps"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.trevant.velmcps"));
    std::vector<std::string> args;
    // Starts at 1 to skip the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        args.push_back(arguments[i].toStdString());
    }
    SAppOptions options;
    std::string bad;
    if (!ParseAppOptions(args, options, bad)) {
        CDialogQuestions().ShowMessage(FormatMessage(kMsgGuiUsage, {bad}));
        return 2;
    }
    if (const std::string problem = SimulatedModelProblem(options); !problem.empty()) {
        CDialogQuestions().ShowMessage(problem);
        return 2;
    }
    CVelmCPSApp application(std::move(options));
    return application.Run();
}
