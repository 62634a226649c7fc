/*
 * Builds what a model test runs on: paths into the product data, a throwaway install folder and
 * the environment a model is made from. A test creates a CTempInstall, passes its path to
 * MakeEnvironment and constructs the model with the result. The environment holds plain pointers
 * to the sink and the upgrade document, so both must outlive its use.
 */
#include "ModelFixture.h"

#include <QString>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "common/QtApplication.h"
#include "core/ProductConstants.h"
#include "core/VelmCPSException.h"
#include "settings/ProductFileReader.h"

namespace {

// The script engine needs an application object; every model test executable gets one.
const bool g_application = (EnsureQtApplication(), true);

}  // namespace

std::string TemplatePath(const std::string& model) {
    return ProductDataDir() + "/profiletemplate/" + model + ".mrs";
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

int ReadTestTextFile(const std::string& path, std::string& text) {
    return ReadProductTextFile(path, text);
}

CTempInstall::CTempInstall(const std::string& script) {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the folders of one process, ending in -0, -1 and so on.
    auto dir = std::filesystem::temp_directory_path() /
               ("velm-model-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "profiletemplate");
    std::filesystem::copy_file(ProductDataDir() + "/profiletemplate/DataProfile.xsd",
                               dir / "profiletemplate" / "DataProfile.xsd");
    // Shipped plain, so it opens with the line the product-file reader knows a plain script by.
    const bool plain = script.empty() || script.rfind("\"use strict\";", 0) == 0;
    // The prefix has no line break, so line numbers in script errors stay those of the test's
    // script. The stream is a temporary: the file is closed when the statement ends, before a
    // model reads it.
    std::ofstream(dir / "profiletemplate" / "DataProfile.js", std::ios::binary)
        << (plain ? "" : "\"use strict\";") << script;
    m_path = dir.string();
}

CTempInstall::~CTempInstall() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

CModelEnvironment MakeEnvironment(const std::string& installPath, IMessageSink& sink,
                                  const CXmlDocument* upgrade, const std::string& region) {
    CModelEnvironment env;
    env.installPath = installPath;
    env.regionName = region;
    env.upgradeSettings = upgrade;
    env.readTextFile = ReadTestTextFile;
    env.readProfileFile = ReadProfileTextFile;
    env.sink = &sink;
    return env;
}

uint32_t RaisedId(const std::function<void()>& action, std::string* trace) {
    try {
        // Other exception types pass through to the test, and trace keeps its old content when
        // nothing is raised.
        action();
    } catch (const CVelmCPSException& e) {
        if (trace != nullptr) {
            *trace = e.Trace();
        }
        return e.MessageId();
    }
    return 0;
}
