// Profile texts for the tests: the repository's plain XML template of a model, and the edit
// of one place in a text that fails the calling test when that place is not there.
#pragma once

#include <string>

// The plain template text of model ("" when the repository has none).
std::string ProfileTemplateText(const std::string& model);
// Replaces the first occurrence of from in text (the test fails when there is none).
std::string Replaced(std::string text, const std::string& from, const std::string& to);
