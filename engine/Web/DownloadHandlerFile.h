// Writes a web request's body into a file. The bytes go to a temporary file of its own next to
// the target, so two transfers to one path never write into each other and a reader never sees
// half a file; a successful exchange renames it over the target, an abort or a failure deletes it.
#pragma once

#include "engine/Web/DownloadHandler.h"

#include <fstream>
#include <string>

namespace TesselEngine {

class DownloadHandlerFile final : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::string path);
    ~DownloadHandlerFile() override;

    [[nodiscard]] const std::string& path() const { return _path; }
    // Where the body is written until the exchange ends.
    [[nodiscard]] const std::string& temporaryPath() const { return _temporaryPath; }

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override;
    bool Complete(bool successful, const std::string& contentType) override;

private:
    bool Open();
    void DeleteTemporary();

    std::string _path;
    std::string _temporaryPath;
    std::ofstream _out;
};

} // namespace TesselEngine
