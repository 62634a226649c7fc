/*
 * Maps short icon names to pictures through one fixed table. AppIcon and OwnAppIcon both look up
 * the row; the first prefers the desktop theme and falls back on the second's drawing. Whatever
 * loads a ":/" path first calls EnsureIconResources, since the path cannot be resolved until the
 * resources are registered.
 */
#include "app/AppIcons.h"

#include <QString>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct SIconRow {
    const char* name;
    const char* theme;  // freedesktop icon name; nullptr when none fits
    const char* file;   // our drawing in the built-in resources
};

// The row order is the order AppIconNames returns, so a new row's place matters. Names must be
// unique, because the search stops at the first match.
constexpr SIconRow kIcons[] = {
    {"new", "document-new", ":/icons/actions/new.svg"},
    {"open", "document-open", ":/icons/actions/open.svg"},
    {"save", "document-save", ":/icons/actions/save.svg"},
    {"add", "list-add", ":/icons/actions/add.svg"},
    {"delete", "edit-delete", ":/icons/actions/delete.svg"},
    {"cut", "edit-cut", ":/icons/actions/cut.svg"},
    {"copy", "edit-copy", ":/icons/actions/copy.svg"},
    {"paste", "edit-paste", ":/icons/actions/paste.svg"},
    {"read", nullptr, ":/icons/actions/read.svg"},
    {"write", nullptr, ":/icons/actions/write.svg"},
    {"report", "document-print-preview", ":/icons/actions/report.svg"},
    {"about", "help-about", ":/icons/actions/about.svg"},
    {"reset", nullptr, ":/icons/actions/reset.svg"},
    {"help", "help-contents", ":/icons/actions/help.svg"},
    {"back", "go-previous", ":/icons/actions/back.svg"},
    {"forward", "go-next", ":/icons/actions/forward.svg"},
    {"contents", "go-home", ":/icons/actions/contents.svg"},
    {"velmcps", "com.trevant.velmcps", ":/icons/apps/com.trevant.velmcps.svg"},
    {"profile", "application-x-velmcps-profile",
     ":/icons/mimetypes/application-x-velmcps-profile.svg"},
};

// Compares exactly, case included. The result points into the static table, so it stays valid and
// must not be freed; a null or unknown name gives nullptr.
const SIconRow* FindIcon(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const SIconRow& row : kIcons) {
        if (std::strcmp(row.name, name) == 0) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// The resources live in this static library; naming their initialiser keeps the linker from
// dropping them from a program that never refers to them otherwise. (Outside any namespace,
// as the initialiser's declaration must be.)
static void EnsureIconResources() {
    static std::once_flag once;
    // Registration runs once, even when several threads ask for their first icon together.
    std::call_once(once, [] { Q_INIT_RESOURCE(AppResources); });
}

QIcon OwnAppIcon(const char* name) {
    const SIconRow* row = FindIcon(name);
    if (row == nullptr) {
        return {};
    }
    EnsureIconResources();
    return QIcon(QString::fromLatin1(row->file));
}

QIcon AppIcon(const char* name) {
    const SIconRow* row = FindIcon(name);
    if (row == nullptr) {
        return {};
    }
    // Built before the theme is consulted because it serves both as the whole answer and as the
    // fallback.
    QIcon own = OwnAppIcon(name);
    // Rows such as "read" and "write" have no theme name, so they look the same under every theme.
    if (row->theme == nullptr) {
        return own;
    }
    // Qt returns the second argument when the current theme lacks the icon.
    return QIcon::fromTheme(QString::fromLatin1(row->theme), own);
}

QPixmap SplashPicture() {
    EnsureIconResources();
    return QPixmap(QStringLiteral(":/splash/splash.svg"));
}

std::vector<std::string> AppIconNames() {
    std::vector<std::string> names;
    for (const SIconRow& row : kIcons) {
        names.emplace_back(row.name);
    }
    return names;
}
