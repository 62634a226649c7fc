/*
 * Keeps the program's texts in one map guarded by a mutex. The table starts as English, loaded
 * text is laid over it, and LoadString reads from the single instance. Parsing fills a local map
 * before the lock is taken, so readers wait only for the exchange and see no half-loaded language.
 */
#include "core/StringTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/StringFile.h"

// Generated at build time from resources/strings/English.txt.
extern const char* const kVelmEnglishStrings;

CStringTable& CStringTable::Instance() {
    static CStringTable table;
    return table;
}

CStringTable::CStringTable() {
    ResetToEnglish();
}

std::map<uint32_t, std::string> CStringTable::EnglishTable() {
    std::map<uint32_t, std::string> texts;
    std::string error;
    ParseStringFile(kVelmEnglishStrings, texts, error);
    return texts;
}

void CStringTable::ResetToEnglish() {
    auto english = EnglishTable();
    std::lock_guard lock(m_mutex);
    m_texts = std::move(english);
}

std::string CStringTable::Get(uint32_t id) const {
    std::lock_guard lock(m_mutex);
    auto it = m_texts.find(id);
    // A copy is returned, since another thread may replace the stored string once the lock is
    // released.
    return it == m_texts.end() ? std::string() : it->second;
}

bool CStringTable::Has(uint32_t id) const {
    std::lock_guard lock(m_mutex);
    return m_texts.count(id) != 0;
}

bool CStringTable::LoadText(std::string_view text, std::string& error) {
    std::map<uint32_t, std::string> parsed;
    if (!ParseStringFile(text, parsed, error)) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    // Ids the new text lacks keep their present texts. Loading a second language can thus leave
    // texts of the first, unless ResetToEnglish is called in between.
    for (auto& [id, value] : parsed) {
        m_texts[id] = std::move(value);
    }
    return true;
}

bool CStringTable::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return LoadText(content.str(), error);
}

std::string LoadString(uint32_t id) {
    return CStringTable::Instance().Get(id);
}
