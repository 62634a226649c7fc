// The page context of a profile document of the running installation: its root, its modified
// flag, the installation's queries, language and decimal symbol. The desktop program makes
// every page's context through it; the page library knows no installation.
#pragma once

#include "pages/PageContext.h"

class CInstallation;
class CProfileDocument;
class IPageMessages;

// A context on document, with the installation's queries and language.
SPageContext MakePageContext(CProfileDocument& document, const CInstallation& installation,
                             IPageMessages& messages);
