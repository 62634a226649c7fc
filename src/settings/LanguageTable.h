// The user-interface language names of the product and what follows from a name: its locale,
// the locale's decimal separator, and whether a language menu makes sense for a list.
#pragma once

#include <string>
#include <vector>

// The locale id of a language name (names compared exactly); 0 for any other name, meaning
// the user's default locale.
int LocaleIdOfLanguage(const std::string& language);

// The name of the language's locale as Qt names locales ("fr_CA"); "" for any other name.
std::string LocaleNameOfLanguage(const std::string& language);

// The decimal separator of the language's locale; "." when the locale gives none.
std::string GetDecimalSeparator(const std::string& language);

// What a locale answered for its decimal separator, at most 40 characters; "." for nothing.
std::string DecimalSeparatorOrPoint(const std::string& answer);

// -1 when the list holds exactly one entry and it is "English"; 1 when name is in the list;
// 0 otherwise.
int FindLanguage(const std::vector<std::string>& languages, const std::string& name);
