// The profile templates of an installation: the ".mrs" files of its "profiletemplate" folder.
#pragma once

#include <string>
#include <vector>

// File names without ".mrs", in the order the folder lists them; folders are left out.
std::vector<std::string> ListProfileTemplates(const std::string& installPath);
// "<install>/profiletemplate/<name>.mrs".
std::string ProfileTemplatePath(const std::string& installPath, const std::string& name);
