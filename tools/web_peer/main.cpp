// web_peer: plays the maker's HTTP servers for a module on this machine. Prints its base
// address and the MD5s of the served files, then one line per request, until SIGINT/SIGTERM.
#include "tools/peer_common/PeerCli.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"

#include <csignal>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

namespace {

constexpr std::string_view Usage = "usage: web_peer [--port N] [--scenario file.json] [--character packed-outfits-dir]\n";

} // namespace

int main(int argc, char** argv) {
    // "--character DIR" (bundle_pack's character folder) is taken out before the common options.
    std::string characterFolder;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string_view(argv[i]) == "--character" && i + 1 < argc) {
            characterFolder = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    QuenTools::Peer::CliOptions options;
    if (!QuenTools::Peer::ParseCliOptions(static_cast<int>(args.size()), args.data(), "--scenario", options)) {
        std::cerr << Usage;
        return 2;
    }

    // Blocked here so that the server's threads inherit the mask and sigwait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    QuenTools::Web::WebPeer peer;
    std::mutex outputMutex;
    try {
        if (!options.FilePath.empty()) peer.SetScenario(QuenTools::Web::Scenario::Load(options.FilePath));
        if (!characterFolder.empty()) {
            QuenTools::Web::ServeCharacterCatalogue(peer, QuenTools::Web::CharacterCatalogue::Load(characterFolder));
        }
        peer.SetRequestObserver([&](const QuenTools::Web::CapturedRequest& request) {
            std::lock_guard lock(outputMutex);
            std::cout << "<- #" << request.Sequence << ' ' << request.Method << ' ' << request.Target << " (" << request.Body.size()
                      << " body bytes, " << request.Parts.size() << " parts)" << std::endl;
        });
        peer.Start(options.Port);
    } catch (const std::exception& e) {
        std::cerr << "web_peer: " << e.what() << '\n';
        return 1;
    }

    {
        std::lock_guard lock(outputMutex);
        std::cout << "listening on " << peer.BaseUrl() << std::endl;
        try {
            const auto mounts = options.FilePath.empty() ? std::vector<QuenTools::Web::FileMount>{}
                                                             : QuenTools::Web::Scenario::Load(options.FilePath).Files;
            for (const auto& mount : mounts) {
                for (const auto& [name, md5] : peer.FileMd5s(mount.Prefix)) std::cout << "file " << mount.Prefix << '/' << name << ' ' << md5 << std::endl;
            }
        } catch (const std::exception& e) {
            std::cerr << "web_peer: " << e.what() << '\n';
        }
    }

    int received = 0;
    sigwait(&signals, &received);
    peer.Stop();
    return 0;
}
