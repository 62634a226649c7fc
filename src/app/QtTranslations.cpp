/*
 * Finds the locale of the interface language, loads Qt's catalogue for it into the member
 * translator and installs that on the application, from which the destructor takes it off again.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "settings/LanguageTable.h"

CQtTranslations::~CQtTranslations() {
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
    }
}

bool CQtTranslations::Load(const std::string& language) {
    const std::string locale = LocaleNameOfLanguage(language);
    // After one successful call a further one returns false and leaves the installed translator in
    // place.
    if (language == "English" || locale.empty() || m_installed) {
        return false;
    }
    if (!m_translator.load(QLocale(QString::fromStdString(locale)), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}
