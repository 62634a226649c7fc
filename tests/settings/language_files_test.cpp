// Every language file of the product data (productdata/lang/*.txt) against the built-in
// English table: the same ids, the same placeholders in the same order, the same mnemonic and
// line-break marks, the same shortcut names, valid UTF-8.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/ProductData.h"
#include "core/StringFile.h"
#include "core/StringTable.h"

namespace fs = std::filesystem;

namespace {

// Checks translations against the English table, one run of each test per language file. The names
// found here become the test parameters; for each, the fixture reads the raw bytes and parses them
// into texts by id, which the tests then compare with English or, for the encoding, decode
// directly. The list is made before the tests run, and a missing folder gives an empty list
// instead of an exception. Sorting makes the order independent of the file system's.
std::vector<std::string> LanguageFiles() {
    std::vector<std::string> files;
    const fs::path folder = fs::path(ProductDataDir()) / "lang";
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".txt") {
                files.push_back(entry.path().stem().string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Binary mode leaves the bytes as they are on disk, which the UTF-8 round trip relies on. A file
// that cannot be opened gives an empty string.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The printf-style placeholders of a text, in order ("%s", "%d", "%u", "%lu", "%1").
std::vector<std::string> Placeholders(const std::string& text) {
    // Only these forms count: "%1 of %lu" gives "%1" and "%lu", while "%x" is passed over.
    static const std::regex placeholder("%(l?[dsu]|[0-9]+)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

size_t Count(const std::string& text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

// The accelerator name after the tab of a menu text ("Ctrl+N", "F2", "Del"); "" for none.
std::string Shortcut(const std::string& text) {
    // The whole tail must match, so a translated key name counts as no shortcut: "New\tCtrl+N"
    // gives "Ctrl+N", but "Neu\tStrg+N" gives "", and the comparison with English fails.
    static const std::regex shortcut("^(Ctrl\\+.*|F[0-9]+|Del)$");
    const size_t tab = text.rfind('\t');
    if (tab == std::string::npos) {
        return {};
    }
    const std::string tail = text.substr(tab + 1);
    return std::regex_match(tail, shortcut) ? tail : std::string();
}

class LanguageFile : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        const fs::path path = fs::path(ProductDataDir()) / "lang" / (GetParam() + ".txt");
        m_raw = ReadWhole(path);
        std::string error;
        // A fatal failure here keeps the test body from running, so the tests never compare a
        // half-parsed table.
        ASSERT_TRUE(ParseStringFile(m_raw, m_texts, error)) << path << ": " << error;
        m_english = CStringTable::EnglishTable();
    }

    std::string m_raw;
    std::map<uint32_t, std::string> m_texts;
    std::map<uint32_t, std::string> m_english;
};

}  // namespace

// Collects the ids of both directions before checking, so one run names all of them and not just
// the first.
TEST_P(LanguageFile, HasEveryEnglishIdAndNoOther) {
    std::vector<uint32_t> missing;
    for (const auto& [id, text] : m_english) {
        if (m_texts.count(id) == 0) {
            missing.push_back(id);
        }
    }
    std::vector<uint32_t> unknown;
    for (const auto& [id, text] : m_texts) {
        if (m_english.count(id) == 0) {
            unknown.push_back(id);
        }
    }
    auto list = [](const std::vector<uint32_t>& ids) {
        std::string text;
        for (uint32_t id : ids) {
            text += " " + std::to_string(id);
        }
        return text;
    };
    EXPECT_TRUE(missing.empty()) << GetParam()
                                 << " lacks (scripts/missing-translations):" << list(missing);
    EXPECT_TRUE(unknown.empty()) << GetParam() << " has ids English does not:" << list(unknown);
}

TEST_P(LanguageFile, KeepsPlaceholdersMarksAndShortcuts) {
    for (const auto& [id, translated] : m_texts) {
        const auto english = m_english.find(id);
        // An id unknown to English has nothing to be compared with; HasEveryEnglishIdAndNoOther
        // reports it.
        if (english == m_english.end()) {
            continue;
        }
        SCOPED_TRACE(GetParam() + " " + std::to_string(id) + ": " + translated);
        const std::string& source = english->second;
        EXPECT_EQ(Placeholders(translated), Placeholders(source));
        EXPECT_EQ(Count(translated, '&'), Count(source, '&'));
        for (char mark : {'\n', '\r', '\t'}) {
            // The mark is printed as its number, since a line break or tab would not show in the
            // message.
            EXPECT_EQ(Count(translated, mark), Count(source, mark)) << int(mark);
        }
        EXPECT_EQ(Shortcut(translated), Shortcut(source));
        // Catches a text left blank in the translation, and one filled in where English has none.
        EXPECT_EQ(translated.empty(), source.empty());
    }
}

TEST_P(LanguageFile, IsValidUtf8) {
    // The explicit length keeps decoding from stopping at a zero byte. Invalid sequences turn into
    // the replacement character, and the way back to bytes also shows anything that decoding
    // changed or dropped.
    const QString decoded = QString::fromUtf8(m_raw.data(), static_cast<qsizetype>(m_raw.size()));
    EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(decoded.toUtf8().toStdString(), m_raw);
}

INSTANTIATE_TEST_SUITE_P(ProductLanguages, LanguageFile, ::testing::ValuesIn(LanguageFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // The file's stem becomes part of the test name, where GoogleTest
                             // accepts only ASCII letters, digits and underscores, so a language
                             // file named with a hyphen or space would not do.
                             return param.param;
                         });
