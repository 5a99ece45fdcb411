/*
 * Finds a text resource by folder and file stem and reads it whole. Load checks the path, looks in
 * the matching subfolder of Folder() and copies the file's bytes into a new TextAsset. A refused
 * path, a missing file or a failed read gives null, and nothing is cached between calls.
 */
#include "engine/Resources/Resources.h"

#include "engine/Engine.h"
#include "BuiltinResourcesDir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace TesselEngine {

namespace {

// "Folder/Name" with plain components only, so a path can never reach outside the folder.
bool IsPlainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        // After the last slash find gives npos, which min cuts to the length: "A/B" yields "A" (0
        // to 1), then "B" (2 to 3), and start 4 ends the loop.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::filesystem::path FindByStem(const std::filesystem::path& folder, const std::string& stem) {
    std::error_code error;
    std::vector<std::filesystem::path> matches;
    // With an error_code a missing folder ends the loop instead of throwing, so it reads as no
    // match.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (it->path().stem().string() == stem) matches.push_back(it->path());
    }
    if (matches.empty()) return {};
    // Directory order is unspecified; taking the smallest path makes a.json win over a.xml on
    // every run.
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::filesystem::path Resources::Folder() {
    if (Engine::Exists() && !Engine::Current().Settings().builtinResourcesFolder.empty()) {
        return Engine::Current().Settings().builtinResourcesFolder;
    }
    return TESSEL_BUILTIN_RESOURCES_DIR;
}

std::shared_ptr<const TextAsset> Resources::Load(std::string_view path) {
    if (!IsPlainRelative(path)) return nullptr;
    const std::filesystem::path relative(path);
    // The whole last component is the stem sought, dots included: "b.c" finds b.c.txt.
    const std::string stem = relative.filename().string();
    const std::filesystem::path file = FindByStem(Folder() / relative.parent_path(), stem);
    if (file.empty()) return nullptr;

    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return nullptr;
    return std::make_shared<const TextAsset>(stem, std::move(text));
}

} // namespace TesselEngine
