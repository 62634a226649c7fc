// Where the tests find the product data: the repository's productdata folder (sources of the
// templates, schema and rule script) and the copy the build places in its tree, which the
// build's programs use as install path.
#pragma once

#include <string>
#include <vector>

std::string ProductDataDir();
std::string BuildProductDataPath();
// The whole bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// The language names of the region setting document's SupportLanguages list, English included.
std::vector<std::string> RegionLanguages();
