/*
 * Locates product data through paths fixed at build time and reads the region's language names
 * from it.
 */
#include "common/ProductData.h"

#include <fstream>
#include <regex>
#include <sstream>

std::string ProductDataDir() {
    return VELM_PRODUCT_DATA_DIR;
}

std::string BuildProductDataPath() {
    return std::string(VELM_BINARY_DIR) + "/productdata";
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> RegionLanguages() {
    const std::string region = ReadWholeFile(ProductDataDir() + "/lib/Region.stv");
    // Group 1 captures the name, which must be the tag's first attribute and not empty.
    static const std::regex language("<language\\s+name=\"([^\"]+)\"");
    std::vector<std::string> names;
    // The iterator refers into region, which must outlive the loop.
    for (auto it = std::sregex_iterator(region.begin(), region.end(), language);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1].str());
    }
    return names;
}
