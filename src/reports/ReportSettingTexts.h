// The texts of the settings in a report, from the setting catalogue: for every catalogue row
// with a fixed list, the text its page shows for the stored value, added to the profile copy as
// the attribute "<attribute>_text" of the same element, so that "Detailed.xsl" shows what the
// pages show. Check boxes get "<attribute>_text" as string 539 "ON" or 220 "OFF". A setting
// its page hides (the catalogue's conditions on the limit element) gets "<attribute>_hidden" = 1.
#pragma once

#include <string>

class CXmlDocument;

void AddSettingTexts(CXmlDocument& profileCopy, const std::string& decimalSeparator);
