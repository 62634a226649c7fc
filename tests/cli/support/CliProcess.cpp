/*
 * Runs the command-line program as a child process and hands back its exit status and output.
 * Input, output and error stream are files in a temporary folder made for each run, so the child
 * cannot stall on a full pipe while the parent only waits. The parent reads the captured files
 * after the child has ended or been killed.
 */
#include "support/CliProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "sim/RadioImageFile.h"

namespace {

const char* const kCli = VELM_BINARY_DIR "/src/cli/velmcps-cli";

// The pointers lead into the strings of args, which must stay alive and unchanged until the
// program is started. The closing null is what execv needs to find the end.
std::vector<char*> Argv(const char* program, std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program)};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// Waits at most seconds for pid; its exit status, or -1 after killing it.
int WaitBounded(pid_t pid, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A program ended by a signal gives -1, just like one that ran out of time.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

}  // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void SaveImage(const CRadioImage& image, const std::string& path) {
    CRadioImageFile::Save(image, path);
}

CRadioImage LoadImage(const std::string& path) {
    return CRadioImageFile::Load(path);
}

SCliRun RunCli(const std::vector<std::string>& arguments, const SCliRunOptions& options) {
    CTempFolder streams;
    const std::string inPath = streams.Path("in");
    const std::string outPath = streams.Path("out");
    const std::string errPath = streams.Path("err");
    WriteFile(inPath, options.input);
    // A runtime folder of its own, so that the cable lock of instances running beside the test
    // (other tests, a person's programmer) is never waited for.
    const std::string runtimePath = streams.Path("run");
    std::filesystem::create_directories(runtimePath);
    std::filesystem::permissions(runtimePath, std::filesystem::perms::owner_all);
    // A copy, because Argv needs strings it can point into without const.
    std::vector<std::string> args = arguments;
    std::vector<char*> argv = Argv(kCli, args);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(inPath.c_str(), O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv("XDG_RUNTIME_DIR", runtimePath.c_str(), 1);
        ::setenv("XDG_DATA_HOME",
                 (options.dataHome.empty() ? streams.Path("data") : options.dataHome).c_str(), 1);
        if (options.fileLimit) {
            // The program itself must make a write past the limit fail instead of dying: the
            // signal keeps its default action here.
            ::signal(SIGXFSZ, SIG_DFL);
            // Soft and hard limit are equal, so an unprivileged program cannot raise it again.
            const rlimit limit{*options.fileLimit, *options.fileLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(kCli, argv.data());
        ::_exit(127);
    }
    SCliRun run;
    if (pid < 0) {
        // If no child could be started, the result keeps its default status of -1 and empty
        // output.
        return run;
    }
    run.status = WaitBounded(pid, options.timeoutSeconds);
    // Read only after the wait, when the child is gone; after a timeout this is whatever it had
    // written until then.
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}
