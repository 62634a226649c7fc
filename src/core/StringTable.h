// The one id-based string table of the program. English is built in (from
// resources/strings/English.txt); another language is a file of the same form that replaces
// the texts it has, id for id.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

class CStringTable {
  public:
    // The process-wide table, English until a language is loaded.
    static CStringTable& Instance();

    // The text of id; "" when the id is unknown.
    std::string Get(uint32_t id) const;
    bool Has(uint32_t id) const;

    // Parses text of the string-file form and replaces the texts it holds. False with a reason
    // in error when a line is malformed (nothing is changed then).
    bool LoadText(std::string_view text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);
    // Back to the built-in English texts.
    void ResetToEnglish();

    // Every id of the built-in English table, ascending.
    static std::map<uint32_t, std::string> EnglishTable();

  private:
    CStringTable();
    mutable std::mutex m_mutex;
    std::map<uint32_t, std::string> m_texts;
};

// Shorthand for CStringTable::Instance().Get(id).
std::string LoadString(uint32_t id);
