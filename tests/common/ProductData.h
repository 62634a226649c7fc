// Where the tests find the product data: the repository's productdata folder (sources of the
// templates, schema and rule script) and the copy the build places in its tree, which the
// build's programs use as install path.
#pragma once

#include <string>

std::string ProductDataDir();
std::string BuildProductDataPath();
