/*
 * Runs steps inline on the calling thread and turns a download into an engine GET whose body goes
 * to a file, passing the outcome to a callback.
 */
#include "framework/UI/EngineUIImageWebClient.h"

#include "engine/Web/DownloadHandlerFile.h"
#include "engine/Web/WebRequest.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "framework/MainThreadDispatcher.h"

#include <memory>

namespace QuenFramework::UI {

void EngineUIImageWebClient::Run(std::function<void()> step) { step(); }

void EngineUIImageWebClient::Download(const std::string& uri, const std::string& filePath,
                                      std::function<void(bool successful)> onCompleted) {
    // Web requests are made and sent on the main thread.
    MainThreadDispatcher::Run([uri, filePath, onCompleted = std::move(onCompleted)] {
        // The strings are captured by value, so this step does not depend on the caller's
        // references still being valid.
        auto request = TesselEngine::WebRequest::Get(uri);
        // The file handler is attached before the send, so the response has its destination from
        // the start.
        request->SetDownloadHandler(std::make_unique<TesselEngine::DownloadHandlerFile>(filePath));
        auto operation = request->SendWebRequest();
        operation->completed().Subscribe([onCompleted](TesselEngine::WebRequestAsyncOperation& done) {
            onCompleted(done.webRequest().result() == TesselEngine::WebRequestResult::Success);
        });
    });
}

} // namespace QuenFramework::UI
