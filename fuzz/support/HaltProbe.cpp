// The fuzz build's own check: undefined behaviour must end a fuzz run at its first report, as a
// crash does. Any input overflows an int; a build that lets the sanitizer carry on prints the
// line after it, and the test that runs this fails on that line.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t size) {
    volatile int largest = INT_MAX;
    const int past = largest + static_cast<int>(size + 1);
    std::fprintf(stderr, "carried on past the report (%d)\n", past);
    return 0;
}
