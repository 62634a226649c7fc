/*
 * Builds a throwaway installation for the report tests and reads back what report making leaves
 * there. The constructor fills a temporary folder with the built templates, and Request points a
 * request at that folder. After a report is made, ReadReportFile checks its UTF-16 form and
 * returns UTF-8, which is the form that TidyErrors expects.
 */
#include "support/ReportFixture.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/ProductData.h"

CReportInstallation::CReportInstallation() : CTempFolder("velm-report") {
    std::filesystem::copy(BuildProductDataPath() + "/Report", ReportFolder(),
                          std::filesystem::copy_options::recursive);
    // Reports a program run from the build tree left there are not part of the templates.
    std::vector<std::filesystem::path> made;
    // The paths are collected first and removed afterwards, because it is unspecified whether a
    // directory iterator notices files deleted during the walk.
    for (const auto& entry : std::filesystem::directory_iterator(ReportFolder())) {
        if (entry.path().extension() == ".htm") {
            made.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& path : made) {
        std::filesystem::remove(path);
    }
}

SReportRequest CReportInstallation::Request(EReportKind kind) const {
    SReportRequest request;
    request.kind = kind;
    request.installPath = Root().string();
    request.dealerTexts =
        SDealerTexts{"Dealer & Sons\r\nMain Street 1", "Mon-Fri 9-17", "555-0100"};
    request.fallbackFolder = Path("fallback");
    return request;
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::string ReadReportFile(const std::string& path) {
    const std::string bytes = FileBytes(path);
    EXPECT_GE(bytes.size(), 4u) << path;
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << path;
    EXPECT_EQ(bytes.size() % 2, 0u) << path;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string(2, '\0')) << path;
    if (bytes.size() < 4) {
        return {};
    }
    std::u16string units;
    // The loop skips the two mark bytes and stops before the final zero unit. In a file of 8
    // bytes, i takes the values 2 and 4, which gives two units.
    for (size_t i = 2; i + 1 < bytes.size() - 2; i += 2) {
        // The casts keep a byte such as E9 from being sign-extended, which would fill the high
        // half of the unit with ones.
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return QString::fromStdU16String(units).toStdString();
}

std::string TidyErrors(const std::string& html, const std::string& folder) {
    const std::string input = folder + "/tidy-input.htm";
    const std::string output = folder + "/tidy-output.txt";
    WriteBytes(input, html);
    const std::string command = "tidy -errors -q -utf8 '" + input + "' >'" + output + "' 2>&1";
    const int status = std::system(command.c_str());
    std::string complaints = FileBytes(output);
    // A failure without output, such as a tool that was killed, must not look like a page without
    // complaints.
    if (status != 0 && complaints.empty()) {
        complaints = "tidy ended with status " + std::to_string(status);
    }
    return complaints;
}
