/*
 * Loads profile templates and edits them in memory, leaving the files untouched.
 */
#include "common/ProfileText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::string ProfileTemplateText(const std::string& model) {
    std::ifstream in(std::string(VELM_PRODUCT_DATA_DIR) + "/profiletemplate/src/" + model + ".xml",
                     std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT_NE records the failure but carries on, so the check below is still needed: replace at
    // npos would throw.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}
