// The string table reader on arbitrary text: it returns a table or raises one of the module's
// errors (a malformed table, a duplicate key); nothing else may escape.
#include "framework/Core/Exceptions.h"
#include "framework/Localization/LocalizedString.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)QuenFramework::LocalizedString::ParseLanguageFile(text);
    } catch (const QuenFramework::Exception&) {
    }
    return 0;
}
