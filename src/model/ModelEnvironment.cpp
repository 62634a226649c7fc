/*
 * Chooses the reader for a profile file, with a fallback to the plain text reader and 1 when
 * neither is set, and derives environments that answer reads of one path from memory while passing
 * other paths on to the readers they had before.
 */
#include "model/ModelEnvironment.h"

#include <memory>

int CModelEnvironment::ReadProfile(const std::string& path, std::string& text) const {
    const TextFileReader& reader = readProfileFile ? readProfileFile : readTextFile;
    return reader ? reader(path, text) : 1;
}

CModelEnvironment CModelEnvironment::ServingFile(const std::string& path, int result,
                                                 std::string text) const {
    struct SRead {
        std::string path;
        int result;
        std::string text;
    };
    auto read = std::make_shared<const SRead>(SRead{path, result, std::move(text)});
    auto serve = [read](const TextFileReader& next) -> TextFileReader {
        return [read, next](const std::string& wanted, std::string& out) {
            if (wanted == read->path) {
                out = read->result == 0 ? read->text : std::string();
                return read->result;
            }
            return next ? next(wanted, out) : 1;
        };
    };
    CModelEnvironment environment = *this;
    environment.readTextFile = serve(readTextFile);
    // ReadProfile prefers this slot once it is set, so the fallback to readTextFile has to be
    // captured here.
    environment.readProfileFile = serve(readProfileFile ? readProfileFile : readTextFile);
    return environment;
}
