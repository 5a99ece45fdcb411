// MD5 digests: the RFC 1321 vectors, lower case for texts, upper case for files.
#include "framework/Core/Exceptions.h"
#include "framework/Utils/CryptoUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using QuenFramework::Utils::CryptoUtils;

namespace {

// The digests are kept in lower case, as the text function returns them, and the file test
// converts them. The 80-digit entry is longer than MD5's 64-byte block, so it also covers input
// that spans blocks.
const struct Vector { std::string text; const char* md5; } Vectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
    {"\xE4\xB8\xAD\xE6\x96\x87", "a7bac2239fcdcb3a067903d8077c4a07"},  // UTF-8 of two CJK characters
};

std::string Upper(std::string text) {
    // The step through unsigned char is needed because toupper is undefined for a negative char
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::filesystem::path TempFile(const std::string& name) {
    // The process id keeps test processes running at the same time from sharing a file, and the
    // name separates the files within one process.
    return std::filesystem::temp_directory_path() / ("quen-md5-" + std::to_string(::getpid()) + "-" + name);
}

} // namespace

TEST(CryptoUtils, TextDigestIsLowerCaseHex) {
    for (const auto& v : Vectors) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(CryptoUtils::GetStringMD5(v.text), v.md5);
    }
}

TEST(CryptoUtils, FileDigestIsUpperCaseHexOfTheWholeContent) {
    for (size_t i = 0; i < std::size(Vectors); ++i) {
        SCOPED_TRACE(Vectors[i].text);
        const auto path = TempFile(std::to_string(i));
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before it is hashed. Binary mode keeps the bytes as they are.
        std::ofstream(path, std::ios::binary) << Vectors[i].text;
        EXPECT_EQ(CryptoUtils::GetFileMD5(path.string()), Upper(Vectors[i].md5));
        std::filesystem::remove(path);
    }
    // Larger than one read chunk, with bytes of every value.
    std::string big;
    // 7919 is odd, so the low byte runs through all 256 values before it repeats. The largest
    // product, about 2.4 billion, still fits in 32 unsigned bits.
    for (unsigned i = 0; i < 300000; ++i) big += static_cast<char>((i * 7919u) & 0xFFu);
    const auto path = TempFile("big");
    std::ofstream(path, std::ios::binary) << big;
    // The expected value comes from the text digest, which the test above checks against known
    // vectors.
    EXPECT_EQ(CryptoUtils::GetFileMD5(path.string()), Upper(CryptoUtils::GetStringMD5(big)));
    // The file was closed again: it can be removed and written anew.
    std::filesystem::remove(path);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CryptoUtils, MissingFileIsAFileError) {
    EXPECT_THROW((void)CryptoUtils::GetFileMD5(TempFile("missing").string()), QuenFramework::IOException);
    // A directory is a separate case from a missing file: on Linux it can be opened for reading,
    // and the error appears only when bytes are read.
    EXPECT_THROW((void)CryptoUtils::GetFileMD5(std::filesystem::temp_directory_path().string() + "/"), QuenFramework::IOException);
}
