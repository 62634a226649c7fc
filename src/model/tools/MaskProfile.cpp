// Writes a plain profile text (UTF-8 XML) as a profile file the way the document stores it:
// the bytes FF FE, then the text as UTF-16LE with every code unit combined with the product's
// mask value, except a unit equal to the mask value.
// Usage: velmcps-maskprofile <plain.xml> <out.mrs>
#include <QString>

#include <fstream>
#include <iostream>
#include <sstream>

#include "core/ProductConstants.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmcps-maskprofile <plain.xml> <out.mrs>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream content;
    content << in.rdbuf();
    QString text = QString::fromUtf8(content.str());
    std::string bytes = "\xFF\xFE";
    for (QChar unit : text) {
        char16_t value = unit.unicode();
        if (value != kProductFileMask) {
            value = static_cast<char16_t>(value ^ kProductFileMask);
        }
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
