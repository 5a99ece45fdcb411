// bundle_pack --assets DIR --streaming-assets DIR --remote DIR: packs the asset sources (see Packer.h).
#include "tools/bundle_pack/Packer.h"

#include <cstdio>
#include <cstring>
#include <exception>

// Exit codes: 0 when everything was packed, 1 when packing failed, 2 for a bad command line.
int main(int argc, char** argv) {
    BundlePack::PackOptions options;
    // Options come in name and value pairs. The i + 1 bound keeps the value inside argv, so a name
    // without a value is not looked at here. A repeated option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--assets") == 0) options.assets = argv[i + 1];
        else if (std::strcmp(argv[i], "--streaming-assets") == 0) options.streamingAssets = argv[i + 1];
        else if (std::strcmp(argv[i], "--remote") == 0) options.remote = argv[i + 1];
        else {
            std::fprintf(stderr, "bundle_pack: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // The program name plus whole pairs is always an odd count: three options give 7. An even
    // count means a value is missing.
    if (argc % 2 != 1 || options.assets.empty() || options.streamingAssets.empty() || options.remote.empty()) {
        std::fprintf(stderr, "usage: bundle_pack --assets DIR --streaming-assets DIR --remote DIR\n");
        return 2;
    }
    // Catching std::exception covers the errors of the libraries as well as PackError.
    try {
        const auto result = BundlePack::Pack(options);
        for (const auto& bundle : result.bundles) {
            std::printf("bundle_pack: %s %s (type %d): %zu entries, %llu bytes packed, %llu bytes unpacked\n",
                        bundle.remote ? "remote" : "local", bundle.fileName.c_str(), bundle.bundleType, bundle.entryCount,
                        static_cast<unsigned long long>(bundle.fileSize), static_cast<unsigned long long>(bundle.runtimeSize));
        }
        std::printf("bundle_pack: %zu character outfit bundles\n", result.outfits.size());
        std::printf("bundle_pack: compile_dt=%lld\n", static_cast<long long>(result.compileDt));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bundle_pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
