/*
 * Reads product and profile text files, which may be UTF-16 or 8-bit and may be masked, into UTF-8
 * text. ReadBoundedTextFile opens the file, checks its kind and size and loads it whole;
 * ReadProductText then picks the encoding by the first two bytes, and the chunk readers unmask,
 * cut at zero and join. The two file wrappers turn the result into 0 or 1, or raise an error. The
 * remaining functions put an open or read failure into words and test whether a file is there.
 */
#include "settings/ProductFileReader.h"

#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "settings/ReadOnlyFile.h"

namespace {

// Must stay even, so that no 16-bit unit is split between two chunks; 2046 bytes are 1023 units.
constexpr std::size_t kUtf16ChunkBytes = 2046;
constexpr std::size_t kByteChunkBytes = 1023;

// The starts that mark a file as plain text: a classic script, an XML document, our script.
constexpr std::array<std::string_view, 3> kPlainStarts = {"Option Explicit", "<?xml",
                                                          "\"use strict\";"};

// Changes only A to Z, independently of the locale, which is enough for the ASCII starts it is
// compared with.
char16_t LowerAscii(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

bool StartsWithIgnoringCase(std::u16string_view text, std::string_view start) {
    if (text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (LowerAscii(text[i]) != LowerAscii(static_cast<char16_t>(start[i]))) {
            return false;
        }
    }
    return true;
}

// Reads up to size bytes; the count read. A stream failure other than the end of the file
// is a platform file error.
std::size_t ReadChunk(std::istream& file, std::vector<char>& buffer, std::size_t size) {
    buffer.assign(size, '\0');
    file.read(buffer.data(), static_cast<std::streamsize>(size));
    // A short last chunk sets the fail and end flags as well, so only bad() tells a real failure.
    if (file.bad()) {
        VELM_RAISE(kMsgUnknownError, "", "ReadProductText");
    }
    return static_cast<std::size_t>(file.gcount());
}

// The code units of count little-endian bytes; an odd last byte is a unit of its own, as it
// would be in the zero-filled buffer.
std::u16string UnitsOf(const std::vector<char>& buffer, std::size_t count) {
    // Rounded up for an odd count: the bytes 41 00 42 (hex) give the two units 0041 and 0042.
    std::u16string units((count + 1) / 2, u'\0');
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<char16_t>(static_cast<unsigned char>(buffer[i]));
        units[i / 2] = static_cast<char16_t>(units[i / 2] | (i % 2 == 0 ? byte : byte << 8));
    }
    return units;
}

void Rewind(std::istream& file) {
    // The flags go first, because seekg does nothing on a stream still marked as failed, as it is
    // after a short read.
    file.clear();
    file.seekg(0);
    if (file.fail()) {
        VELM_RAISE(kMsgUnknownError, "", "ReadProductText");
    }
}

// Works on one chunk at a time: what follows the first zero in it is dropped, and the next chunk
// is still appended.
template <typename Text>
void CutAtZero(Text& text) {
    const auto zero = std::find(text.begin(), text.end(), typename Text::value_type{0});
    text.erase(zero, text.end());
}

int ReadUtf16(std::istream& file, std::string& text) {
    std::vector<char> buffer;
    std::u16string all;
    // Counts the byte order mark, which ReadProductText has already consumed, towards the size
    // limit.
    std::size_t total = 2;
    bool plain = false;
    bool first = true;
    for (;;) {
        const std::size_t count = ReadChunk(file, buffer, kUtf16ChunkBytes);
        total += count;
        if (total > kMaxProductFileBytes) {
            return 1;
        }
        std::u16string units = UnitsOf(buffer, count);
        // The first chunk decides for the whole file whether it is masked, and it must be judged
        // before any unmasking.
        if (first) {
            plain = IsPlainProductText(units);
        }
        if (!plain) {
            MaskUtf16Units(units);
        }
        CutAtZero(units);
        all += units;
        // The end is a chunk of no bytes, not a short one: 3000 bytes after the mark are read as
        // 2046, 954 and 0.
        if (count == 0) {
            break;
        }
        first = false;
    }
    text = QString::fromUtf16(all.data(), static_cast<qsizetype>(all.size())).toStdString();
    return 0;
}

int ReadBytes(std::istream& file, std::string& text) {
    std::vector<char> buffer;
    std::string all;
    std::size_t total = 0;
    bool plain = false;
    bool first = true;
    for (;;) {
        const std::size_t count = ReadChunk(file, buffer, kByteChunkBytes);
        total += count;
        if (total > kMaxProductFileBytes) {
            return 1;
        }
        std::string bytes(buffer.data(), count);
        if (first) {
            std::u16string start;
            // Sixteen bytes are enough for the longest plain start, "Option Explicit", which has
            // 15; they are widened so that both readers share one test.
            for (std::size_t i = 0; i < std::min<std::size_t>(count, 16); ++i) {
                start += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
            }
            plain = IsPlainProductText(start);
        }
        if (!plain) {
            MaskBytes(bytes);
        }
        CutAtZero(bytes);
        all += bytes;
        if (count == 0) {
            break;
        }
        first = false;
    }
    // The 8-bit code page of this platform is UTF-8.
    text = std::move(all);
    return 0;
}

}  // namespace

bool IsPlainProductText(std::u16string_view start) {
    return std::any_of(kPlainStarts.begin(), kPlainStarts.end(), [&](std::string_view plain) {
        return StartsWithIgnoringCase(start, plain);
    });
}

// XOR undoes itself, so the same call masks and unmasks. A unit equal to the mask is left alone,
// as it would turn into zero and CutAtZero would end the chunk there.
void MaskUtf16Units(std::u16string& units) {
    const auto mask = static_cast<char16_t>(kProductFileMask);
    for (char16_t& unit : units) {
        if (unit != mask) {
            unit = static_cast<char16_t>(unit ^ mask);
        }
    }
}

void MaskBytes(std::string& bytes) {
    for (char& byte : bytes) {
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ kProductFileMask);
    }
}

int ReadProductText(std::istream& file, std::string& text) {
    text.clear();
    Rewind(file);
    std::array<char, 2> mark{};
    file.read(mark.data(), 2);
    if (file.bad()) {
        VELM_RAISE(kMsgUnknownError, "", "ReadProductText");
    }
    // The bytes FF FE are the little-endian UTF-16 mark. A file shorter than two bytes cannot
    // match and is read as bytes.
    const bool utf16 = file.gcount() == 2 && static_cast<unsigned char>(mark[0]) == 0xFF &&
                       static_cast<unsigned char>(mark[1]) == 0xFE;
    // Without a mark, the two bytes just read are content and must be read again; with one,
    // reading goes on behind it.
    if (!utf16) {
        Rewind(file);
    }
    const int result = utf16 ? ReadUtf16(file, text) : ReadBytes(file, text);
    if (result != 0) {
        text.clear();
    }
    return result;
}

// Sets size only when the file exceeds maxBytes. It stays 0 when ReadProductText refuses the text
// by its own limit, and ReadProfileTextFile relies on that difference.
EFileRead ReadBoundedTextFile(const std::string& path, std::string& text, std::size_t maxBytes,
                              std::uintmax_t& size) {
    text.clear();
    size = 0;
    CReadOnlyFile file(path);
    if (!file.IsOpen()) {
        return EFileRead::CannotOpen;
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the file checked is the one that is read even if
    // the path is replaced meanwhile.
    if (::fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return EFileRead::NotRegularFile;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        size = static_cast<std::uintmax_t>(status.st_size);
        return EFileRead::TooLarge;
    }
    // One read of the whole file; a file that grew past the bound meanwhile is refused too.
    std::string bytes;
    // The one byte beyond the bound is what shows that the file has grown; exactly maxBytes still
    // passes.
    if (!file.ReadAtMost(maxBytes + 1, bytes)) {
        // A device or a system file that only looks like a file (a link to /proc/kmsg, say)
        // opens as a regular one and fails here: told as a file that cannot be opened.
        VELM_RAISE_WITH(kMsgFileNotOpenable,
                        (std::vector<std::string>{path, ReadFailureCause(file.Error())}), path,
                        "ReadBoundedTextFile");
    }
    if (bytes.size() > maxBytes) {
        size = bytes.size();
        return EFileRead::TooLarge;
    }
    std::istringstream stream(std::move(bytes));
    return ReadProductText(stream, text) == 0 ? EFileRead::Read : EFileRead::TooLarge;
}

int ReadProductTextFile(const std::string& path, std::string& text) {
    std::uintmax_t size = 0;
    // Every result but Read becomes 1; a failed read is raised and passes through to the caller.
    return ReadBoundedTextFile(path, text, kMaxProductFileBytes, size) == EFileRead::Read ? 0 : 1;
}

int ReadProfileTextFile(const std::string& path, std::string& text) {
    std::uintmax_t size = 0;
    switch (ReadBoundedTextFile(path, text, kMaxProfileFileBytes, size)) {
        case EFileRead::Read:
            return 0;
        case EFileRead::CannotOpen:
            return 1;
        case EFileRead::NotRegularFile:
            VELM_RAISE_WITH(kMsgFileNotRegular, std::vector<std::string>{path}, path,
                            "ReadProfileTextFile");
        case EFileRead::TooLarge:
            // No size means that the product text limit refused the file, so there is no figure to
            // put in the message.
            if (size == 0) {
                return 1;
            }
            VELM_RAISE_WITH(kMsgFileTooLarge,
                            (std::vector<std::string>{path, std::to_string(size),
                                                      std::to_string(kMaxProfileFileBytes)}),
                            path, "ReadProfileTextFile");
    }
    return 1;
}

std::string ReadFailureCause(int error) {
    // The descriptor had nothing to give at that moment, which gets its own wording instead of the
    // system's error text.
    if (error == EAGAIN || error == EWOULDBLOCK) {
        return LoadString(kMsgOpenNothingToRead);
    }
    return FormatMessage(kMsgOpenReadFailed, {std::strerror(error)});
}

// Looks at the path afresh, so the reason describes its state now. It starts as "no such file" and
// changes only if lstat finds an entry.
std::string UnopenableFileMessage(const std::string& path) {
    struct stat link {};
    struct stat target {};
    uint32_t reason = kMsgOpenNoSuchFile;
    if (::lstat(path.c_str(), &link) == 0) {
        // lstat sees the link itself and stat its target. This test comes before access, which
        // follows links too and would report a broken one as missing permission.
        if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &target) != 0) {
            reason = kMsgOpenBrokenLink;
        } else if (::access(path.c_str(), R_OK) != 0) {
            reason = kMsgOpenNoPermission;
        } else {
            reason = kMsgOpenUnreadable;
        }
    }
    return FormatMessage(kMsgFileNotOpenable, {path, LoadString(reason)});
}

// True for anything that opens and is not a directory, pipes and devices included; a file that
// cannot be opened counts as absent.
bool FileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // Opened without waiting, so that a pipe cannot hold the question up.
    CReadOnlyFile file(path);
    struct stat status {};
    return file.IsOpen() && ::fstat(file.Fd(), &status) == 0 && !S_ISDIR(status.st_mode);
}
