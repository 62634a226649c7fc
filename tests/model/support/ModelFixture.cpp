#include "ModelFixture.h"

#include <QCoreApplication>
#include <QString>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "core/ProductConstants.h"

namespace {

// The script engine needs an application object; every model test executable gets one.
int g_argc = 1;
char g_name[] = "model_test";
char* g_argv[] = {g_name, nullptr};
QCoreApplication g_application(g_argc, g_argv);

}  // namespace

std::string ProductDataDir() {
    return std::string(VELM_TEST_DATA_DIR) + "/../../productdata";
}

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return 1;
    }
    std::string bytes = ReadAll(path);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::u16string units;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              (static_cast<unsigned char>(bytes[i + 1]) << 8));
            if (unit != kProductFileMask) {
                unit = static_cast<char16_t>(unit ^ kProductFileMask);
            }
            units.push_back(unit);
        }
        text = QString::fromStdU16String(units).toStdString();
    } else {
        text = bytes;
    }
    return 0;
}

CTempInstall::CTempInstall(const std::string& script) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("velm-model-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "profiletemplate");
    std::filesystem::copy_file(ProductDataDir() + "/profiletemplate/DataProfile.xsd",
                               dir / "profiletemplate" / "DataProfile.xsd");
    std::ofstream(dir / "profiletemplate" / "DataProfile.js", std::ios::binary) << script;
    m_path = dir.string();
}

CTempInstall::~CTempInstall() {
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
    env.sink = &sink;
    return env;
}
