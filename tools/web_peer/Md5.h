// MD5 digests in lower-case hexadecimal, as the servers publish them.
#pragma once

#include <string>

namespace QuenTools::Web {

[[nodiscard]] std::string Md5Hex(const std::string& bytes);
// Throws std::runtime_error when the file cannot be read.
[[nodiscard]] std::string FileMd5Hex(const std::string& path);

} // namespace QuenTools::Web
