// Qt's own texts (the standard buttons of message boxes, the file, print and print preview
// dialogs) in the user-interface language: Qt's translation of the language's locale, when
// the system has it (Debian package qt6-translations-l10n), installed on the application for
// the life of the object. Without it those texts stay English.
#pragma once

#include <QTranslator>

#include <string>

class CQtTranslations {
  public:
    CQtTranslations() = default;
    ~CQtTranslations();
    CQtTranslations(const CQtTranslations&) = delete;
    CQtTranslations& operator=(const CQtTranslations&) = delete;

    // Loads and installs Qt's translation for language; false for English, a language without
    // a locale and a locale Qt has no translation for.
    bool Load(const std::string& language);

  private:
    QTranslator m_translator;
    bool m_installed = false;
};
