// Button feature codes by the names the button-list document gives them, for a comparison of
// profiles. The document is owned elsewhere and outlives the names.
#pragma once

#include <string>

#include "core/XmlDocument.h"
#include "exchange/ProfileDiff.h"
#include "settings/ProductQueries.h"

// The names of the region's features on the radio kind of the root the comparison asks about;
// translate turns a document name into the program's language (as it stands when empty).
ButtonFeatureName MakeButtonFeatureName(const CXmlDocument& buttonList,
                                        const CProductQueries& queries,
                                        std::function<std::string(const std::string&)> translate);
