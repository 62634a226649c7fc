# Writes INPUT as a C++ string constant kVelmEnglishStrings into OUTPUT.
file(READ ${INPUT} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n"
     "static const char kBytes[] = {${bytes} 0};\n"
     "extern const char* const kVelmEnglishStrings;\n"
     "const char* const kVelmEnglishStrings = kBytes;\n")
