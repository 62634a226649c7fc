/*
 * Loads a file's bytes after checking its kind and size, and reports the first failed check
 * through the sink.
 */
#include "exchange/CsvFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/MessageFormat.h"
#include "core/MessageSink.h"
#include "core/ProductConstants.h"
#include "exchange/ExchangeIds.h"

namespace {

// A CSV file is a few kilobytes; anything far larger is no channel table.
constexpr std::uintmax_t kMaxCsvBytes = 4 * kMaxProfileFileBytes;

}  // namespace

std::optional<std::string> ReadCsvFile(const std::string& path, IMessageSink& sink) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    std::string why;
    if (error) {
        why = error.message();
    } else if (!std::filesystem::is_regular_file(status)) {
        why = std::make_error_code(std::errc::invalid_argument).message();
    } else if (std::filesystem::file_size(path, error) > kMaxCsvBytes) {
        why = std::make_error_code(std::errc::file_too_large).message();
    }
    // Binary mode keeps the bytes as stored, so line ends and a byte-order mark reach the caller
    // unchanged.
    std::ifstream in(path, std::ios::binary);
    // The result of opening counts when the earlier checks passed; otherwise their more exact
    // reason stands.
    if (why.empty() && !in) {
        why = std::make_error_code(std::errc::permission_denied).message();
    }
    if (!why.empty()) {
        sink.ShowMessage(FormatMessage(kCsvNotRead, {path, why}));
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file gives an empty string, which callers can tell from the nullopt of a refused
    // one.
    return bytes.str();
}
