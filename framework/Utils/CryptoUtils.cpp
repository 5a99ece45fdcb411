/*
 * Computes MD5 digests with OpenSSL's EVP interface and writes them as hexadecimal. Both public
 * functions take the same path: NewMd5 makes a started context, the data is fed in, and Finish
 * closes it and formats the result. The context is owned by a unique_ptr, so it is freed on every
 * throw too.
 */
#include "framework/Utils/CryptoUtils.h"

#include "framework/Core/Exceptions.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace QuenFramework::Utils {

namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewMd5() {
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (context == nullptr || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw InvalidOperationException("MD5 is not available");
    }
    return context;
}

// Ends the digest, so the context takes no more data after this. MD5 yields 16 bytes, hence 32
// digits.
std::string Finish(EVP_MD_CTX* context, bool upper) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1) throw InvalidOperationException("MD5 failed");
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0x0F];
    }
    return hex;
}

} // namespace

std::string CryptoUtils::GetStringMD5(std::string_view text) {
    const auto context = NewMd5();
    if (EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1) throw InvalidOperationException("MD5 failed");
    return Finish(context.get(), false);
}

std::string CryptoUtils::GetFileMD5(const std::string& path) {
    // Binary mode keeps line endings untranslated, so the digest covers the bytes as stored.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException("Could not find file '" + path + "'.");
    const auto context = NewMd5();
    std::array<char, 64 * 1024> chunk{};
    while (file) {
        file.read(chunk.data(), chunk.size());
        // The last read usually falls short and fails the stream, yet its bytes still count:
        // 100,000 bytes arrive as 65,536 and then 34,464. An empty file feeds nothing and gets the
        // digest of no data.
        const std::streamsize got = file.gcount();
        if (got > 0 && EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(got)) != 1) {
            throw InvalidOperationException("MD5 failed");
        }
    }
    // The loop ends on end of file and on a read error alike; only bad() tells them apart, and
    // without it a partly read file would yield a digest.
    if (file.bad()) throw IOException("Could not read file '" + path + "'.");
    return Finish(context.get(), true);
}

} // namespace QuenFramework::Utils
