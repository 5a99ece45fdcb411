// Runtime permissions on the Android stand-in: asked for, answered by the user in request order,
// each answer reaching its own callback once; a grant lasts.
#include "engine/Android/HostActivity.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;
using namespace TesselEngine::Android;

// Plays both sides of a permission dialogue: the code that asks and the user who answers. Requests
// wait in a queue on the shared activity object, and an answer takes the oldest one, calls the
// callback for that outcome and updates what is authorised. The callbacks write to a list, whose
// order shows who was answered and when.
TEST(HostActivityPermission, AnswersReachTheirCallbackInRequestOrder) {
    Engine engine;
    auto& activity = HostActivity::Instance();
    std::vector<std::string> heard;
    // The tag is copied into each callback, since they run long after this call has returned. All
    // requests name the same permission, so the tag is what tells them apart.
    auto request = [&](const std::string& tag) {
        PermissionCallbacks callbacks;
        callbacks.PermissionDenied = [&heard, tag](const std::string& p) { heard.push_back(tag + " denied " + p); };
        callbacks.PermissionGranted = [&heard, tag](const std::string& p) { heard.push_back(tag + " granted " + p); };
        callbacks.PermissionDeniedAndDontAskAgain = [&heard, tag](const std::string& p) { heard.push_back(tag + " never " + p); };
        activity.RequestUserPermission(Permission::Microphone, callbacks);
    };

    EXPECT_FALSE(activity.HasUserAuthorizedPermission(Permission::Microphone));
    // With an empty queue the answer is refused and grants nothing.
    EXPECT_FALSE(activity.AnswerPermissionRequest(PermissionOutcome::Granted)) << "nothing waits";
    request("a");
    request("b");
    request("c");
    EXPECT_EQ(activity.PendingPermissionRequestCount(), 3U);
    // Refusing the first request for good neither drops the two behind it nor blocks the later
    // grant.
    EXPECT_TRUE(activity.AnswerPermissionRequest(PermissionOutcome::DeniedAndDontAskAgain));
    EXPECT_TRUE(activity.AnswerPermissionRequest(PermissionOutcome::Denied));
    EXPECT_FALSE(activity.HasUserAuthorizedPermission(Permission::Microphone));
    EXPECT_TRUE(activity.AnswerPermissionRequest(PermissionOutcome::Granted));

    const std::string mic = Permission::Microphone;
    EXPECT_EQ(heard, (std::vector<std::string>{"a never " + mic, "b denied " + mic, "c granted " + mic}));
    EXPECT_TRUE(activity.HasUserAuthorizedPermission(Permission::Microphone));
    // The list of requests keeps the answered ones, while the pending count falls to zero.
    EXPECT_EQ(activity.PermissionRequests().size(), 3U);
    EXPECT_EQ(activity.PendingPermissionRequestCount(), 0U);
}

TEST(HostActivityPermission, ACallbackMayAskAgain) {
    Engine engine;
    auto& activity = HostActivity::Instance();
    PermissionCallbacks again;
    // Queues a new request while the old one is still being answered, this time with no callbacks
    // set.
    again.PermissionDenied = [&](const std::string& p) { activity.RequestUserPermission(p, {}); };
    activity.RequestUserPermission(Permission::Microphone, again);
    EXPECT_TRUE(activity.AnswerPermissionRequest(PermissionOutcome::Denied));
    // One is left: the answered request is gone and the new one waits for an answer of its own.
    EXPECT_EQ(activity.PendingPermissionRequestCount(), 1U);
    EXPECT_TRUE(activity.AnswerPermissionRequest(PermissionOutcome::Denied)) << "an empty callback is skipped";
}
