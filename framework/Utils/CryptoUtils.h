// MD5 digests (RFC 1321) in hexadecimal: of a text in lower case (cache keys, file names), of
// a file in upper case (callers lower-case it before comparing with a server's digest).
#pragma once

#include <string>
#include <string_view>

namespace QuenFramework::Utils {

class CryptoUtils final {
public:
    // MD5 of the text's UTF-8 bytes: 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string GetStringMD5(std::string_view text);
    // MD5 of the whole file: 32 upper-case hexadecimal digits. IOException when the file
    // cannot be opened or read.
    [[nodiscard]] static std::string GetFileMD5(const std::string& path);
};

} // namespace QuenFramework::Utils
