// The product-file reader: byte-order mark, plain or masked text, chunking, the mask-unit
// exception, the size bound and unreadable files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "settings/ProductFileReader.h"

namespace {

std::string Utf16File(const std::u16string& text, bool masked) {
    std::u16string units = text;
    if (masked) {
        MaskUtf16Units(units);
    }
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string ByteFile(const std::string& text, bool masked) {
    std::string bytes = text;
    if (masked) {
        MaskBytes(bytes);
    }
    return bytes;
}

std::string Read(const std::string& bytes) {
    std::istringstream file(bytes);
    std::string text;
    EXPECT_EQ(ReadProductText(file, text), 0);
    return text;
}

// A long XML text that crosses several reading chunks, with backslashes (the mask's own
// character) and non-ASCII text spread over it.
std::string LongDocument() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>";
    for (int i = 0; i < 400; ++i) {
        text += "<e n=\"" + std::to_string(i) + "\" path=\"C:\\lib\\x\">Grüße \\ é</e>\n";
    }
    return text + "</root>\n";
}

std::u16string Utf16Of(const std::string& utf8) {
    // The test texts are ASCII apart from a few Latin-1 letters.
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            units += static_cast<char16_t>(byte);
        } else {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            units += static_cast<char16_t>(((byte & 0x1F) << 6) | (next & 0x3F));
        }
    }
    return units;
}

}  // namespace

TEST(ProductFileReader, PlainStartsAreRecognisedInAnyCase) {
    struct Case {
        std::u16string start;
        bool plain;
    };
    const Case cases[] = {
        {u"<?xml version", true},   {u"<?XML version", true},
        {u"<?Xml", true},           {u"Option Explicit\r\n", true},
        {u"OPTION EXPLICIT", true}, {u"\"use strict\";\n", true},
        {u"\"USE STRICT\";", true}, {u" <?xml", false},
        {u"<?xm", false},           {u"<root/>", false},
        {u"'use strict';", false},  {u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainProductText(c.start), c.plain)
            << std::string(c.start.begin(), c.start.end());
    }
}

TEST(ProductFileReader, ReadsPlainAndMaskedTextInBothEncodings) {
    const std::string document = LongDocument();
    ASSERT_GT(document.size(), 3 * 2046u);
    EXPECT_EQ(Read(ByteFile(document, false)), document);
    EXPECT_EQ(Read(ByteFile(document, true)), document);
    EXPECT_EQ(Read(Utf16File(Utf16Of(document), false)), document);
    EXPECT_EQ(Read(Utf16File(Utf16Of(document), true)), document);

    const std::string script = "\"use strict\";\nfunction f() { return \"a\\\\b\"; }\n";
    EXPECT_EQ(Read(ByteFile(script, false)), script);
    EXPECT_EQ(Read(ByteFile(script, true)), script);
}

TEST(ProductFileReader, MaskedUtf16KeepsTheMaskUnitBothWays) {
    const char16_t mask = kProductFileMask;
    std::u16string units = {u'A', mask, u'\\', u'z'};
    MaskUtf16Units(units);
    EXPECT_EQ(units[1], mask);
    EXPECT_EQ(units[0], static_cast<char16_t>(u'A' ^ mask));
    MaskUtf16Units(units);
    EXPECT_EQ(units, (std::u16string{u'A', mask, u'\\', u'z'}));

    // In a masked file the backslash (the mask's character) is stored as itself.
    const std::string file = Utf16File(u"<a p=\"\\\"/>", true);
    EXPECT_EQ(file[2 + 2 * 6], '\\');
    EXPECT_EQ(Read(file), "<a p=\"\\\"/>");
}

TEST(ProductFileReader, EightBitMaskingHasNoException) {
    std::string bytes = "a\\b";
    MaskBytes(bytes);
    EXPECT_EQ(bytes[1], '\0');  // the mask's own character masks to zero
    MaskBytes(bytes);
    EXPECT_EQ(bytes, "a\\b");
    // and reads back although the masked file holds a zero byte
    EXPECT_EQ(Read(ByteFile("<root>a\\b</root>", true)), "<root>a\\b</root>");
}

TEST(ProductFileReader, TextOfAChunkEndsAtItsFirstZero) {
    std::string bytes = "<?xml?><a/>";
    bytes += '\0';
    bytes += "ignored";
    EXPECT_EQ(Read(bytes), "<?xml?><a/>");

    // The zero ends its own chunk only: the next chunk is still read.
    std::string chunked = "<?xml?>" + std::string(1023 - 7, ' ');
    chunked.replace(100, 1, 1, '\0');
    chunked += "<next/>";
    EXPECT_EQ(Read(chunked), "<?xml?>" + std::string(93, ' ') + "<next/>");
}

TEST(ProductFileReader, EmptyAndMarkOnlyFilesGiveEmptyText) {
    EXPECT_EQ(Read(""), "");
    EXPECT_EQ(Read("\xFF\xFE"), "");
    EXPECT_EQ(Read("\xFF"), ByteFile("\xFF", true));
}

namespace {

// An endless file of letters.
class EndlessBuffer : public std::streambuf {
  public:
    EndlessBuffer() : m_block(4096, 'x') {
        setg(m_block.data(), m_block.data(), m_block.data() + m_block.size());
    }

  protected:
    int_type underflow() override {
        setg(m_block.data(), m_block.data(), m_block.data() + m_block.size());
        return traits_type::to_int_type(m_block[0]);
    }
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
        return 0;
    }
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return 0; }

  private:
    std::string m_block;
};

// A file whose reads fail.
class FailingBuffer : public std::streambuf {
  protected:
    int_type underflow() override { throw std::ios_base::failure("device error"); }
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
        return 0;
    }
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return 0; }
};

}  // namespace

TEST(ProductFileReader, RefusesAFileWithoutEnd) {
    EndlessBuffer buffer;
    std::istream file(&buffer);
    std::string text = "old";
    EXPECT_EQ(ReadProductText(file, text), 1);
    EXPECT_TRUE(text.empty());
}

TEST(ProductFileReader, AFailingReadRaises131) {
    FailingBuffer buffer;
    std::istream file(&buffer);
    std::string text;
    try {
        ReadProductText(file, text);
        FAIL() << "no exception";
    } catch (const CVelmCPSException& e) {
        EXPECT_EQ(e.MessageId(), kMsgUnknownError);
    }
}

TEST(ProductFileReader, FilesThatCannotBeOpened) {
    QTemporaryDir folder;
    const std::string base = folder.path().toStdString();
    std::string text;
    EXPECT_EQ(ReadProductTextFile(base + "/missing.stv", text), 1);
    EXPECT_EQ(ReadProductTextFile(base, text), 1);  // a folder
    EXPECT_FALSE(FileExists(base + "/missing.stv"));
    EXPECT_FALSE(FileExists(base));
    EXPECT_FALSE(FileExists(""));

    const std::string path = base + "/masked.stv";
    std::ofstream(path, std::ios::binary) << Utf16File(u"<a>\u00e9</a>", true);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadProductTextFile(path, text), 0);
    EXPECT_EQ(text, "<a>\xC3\xA9</a>");
}

// Reading by path never waits on a pipe, refuses what is no regular file, and bounds the size
// before a byte is read; a profile gets the reason in its message, a failing read too (a file
// that would make the reader wait, such as /proc/kmsg, is told as having nothing to read).
TEST(ProductFileReader, BoundsAndRefusalsOfFilesByPath) {
    QTemporaryDir folder;
    const std::string base = folder.path().toStdString();
    const std::string pipe = base + "/pipe.mrs";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string fits = base + "/fits.xml";
    const std::string over = base + "/over.xml";
    const std::string start = "<?xml version=\"1.0\"?><a/>";
    std::ofstream(fits, std::ios::binary)
        << start << std::string(kMaxProfileFileBytes - start.size(), ' ');
    std::ofstream(over, std::ios::binary)
        << start << std::string(kMaxProfileFileBytes + 1 - start.size(), ' ');

    std::string text = "old";
    std::uintmax_t size = 7;
    EXPECT_EQ(ReadBoundedTextFile(pipe, text, kMaxProfileFileBytes, size),
              EFileRead::NotRegularFile);
    EXPECT_EQ(ReadBoundedTextFile(base, text, kMaxProfileFileBytes, size),
              EFileRead::NotRegularFile);
    EXPECT_EQ(ReadBoundedTextFile(base + "/missing", text, kMaxProfileFileBytes, size),
              EFileRead::CannotOpen);
    EXPECT_EQ(ReadBoundedTextFile(over, text, kMaxProfileFileBytes, size), EFileRead::TooLarge);
    EXPECT_EQ(size, kMaxProfileFileBytes + 1);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(ReadBoundedTextFile(fits, text, kMaxProfileFileBytes, size), EFileRead::Read);
    EXPECT_EQ(text.size(), kMaxProfileFileBytes);

    EXPECT_EQ(ReadProductTextFile(pipe, text), 1);
    EXPECT_EQ(ReadProductTextFile(over, text), 0) << "product files have their own, larger bound";
    EXPECT_EQ(ReadProfileTextFile(base + "/missing", text), 1);
    // A system file that passes for a regular one and fails when read (at offset 0 the
    // process's memory holds nothing).
    const std::string failing = base + "/memory.mrs";
    ASSERT_EQ(::symlink("/proc/self/mem", failing.c_str()), 0);
    const std::pair<std::string, std::string> refused[] = {
        {pipe, FillPlaceholders(LoadString(kMsgFileNotRegular), {pipe})},
        {failing,
         FormatMessage(kMsgFileNotOpenable,
                       {failing, FormatMessage(kMsgOpenReadFailed, {std::strerror(EIO)})})},
        {over, FillPlaceholders(LoadString(kMsgFileTooLarge),
                                {over, std::to_string(kMaxProfileFileBytes + 1),
                                 std::to_string(kMaxProfileFileBytes)})},
    };
    for (const auto& [path, message] : refused) {
        SCOPED_TRACE(path);
        try {
            ReadProfileTextFile(path, text);
            ADD_FAILURE() << "not refused";
        } catch (const CVelmCPSException& e) {
            EXPECT_EQ(e.UserText(), message);
        }
    }
    EXPECT_EQ(ReadFailureCause(EAGAIN), LoadString(kMsgOpenNothingToRead));
}
