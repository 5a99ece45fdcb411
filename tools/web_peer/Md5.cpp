/*
 * Computes MD5 through OpenSSL's EVP calls and writes it as hexadecimal text. Both public
 * functions create a context, feed it the bytes in one or more updates and finish it once; a
 * failing OpenSSL call becomes a std::runtime_error.
 */
#include "tools/web_peer/Md5.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace QuenTools::Web {

namespace {

struct DigestContext {
    // The smart pointer frees the context even when the constructor below throws.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    DigestContext() {
        if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) throw std::runtime_error("md5: no digest");
    }
    void Update(const char* bytes, std::size_t size) {
        if (EVP_DigestUpdate(context.get(), bytes, size) != 1) throw std::runtime_error("md5: update failed");
    }
    // Finishes the digest, so call it once and after the last update.
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) throw std::runtime_error("md5: final failed");
        static constexpr char Digits[] = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < length; ++i) {
            // High four bits first: the byte 0xAB becomes "ab".
            out += Digits[digest[i] >> 4];
            out += Digits[digest[i] & 0x0F];
        }
        return out;
    }
};

} // namespace

std::string Md5Hex(const std::string& bytes) {
    DigestContext digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.Hex();
}

std::string FileMd5Hex(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("md5: cannot read " + path);
    DigestContext digest;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read is usually short, so gcount gives the size: 70000 bytes arrive as 65536
        // and 4464.
        digest.Update(buffer, static_cast<std::size_t>(in.gcount()));
    }
    return digest.Hex();
}

} // namespace QuenTools::Web
