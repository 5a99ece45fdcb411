/*
 * Draws three small readouts and a button panel for watching a running program: frame rate, memory
 * figures, ping time, and two buttons that switch a subtree off and on. The frame rate and memory
 * views gather their numbers in Update and show the stored result in OnGUI. The ping view has no
 * Update; its OnGUI also polls the ping and schedules the next one. The button panel works on a
 * list collected once in Start.
 */
#include "uikit/overlays/DebugViews.h"

#include "engine/Debug/Profiler.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Time.h"
#include "engine/UI/Screen.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::UI::Debug {

using namespace TesselEngine;

namespace {

float Now() { return static_cast<float>(Time::realtimeSinceStartup()); }

std::string Megabytes(int64_t bytes) { return Utils::Format("{0:F2}MB", static_cast<double>(bytes) / MemoryView::MbSize); }

// Skips an inactive object together with everything below it, so the panel later switches on just
// what was on at the start.
void CollectActive(Transform& at, std::vector<Ref<Transform>>& found) {
    if (!at.gameObject()->activeSelf()) return;
    found.emplace_back(&at);
    for (int i = 0; i < at.childCount(); ++i) CollectActive(*at.GetChild(i), found);
}

} // namespace

// ---- FPSView.

void FPSView::Awake() { Application::SetTargetFrameRate(100); }

void FPSView::Start() {
    _greenStyle = {25, {0, 1, 0, 1}};
    _yellowStyle = {25, {1, 1, 0, 1}};
    _redStyle = {25, {1, 0, 0, 1}};
    _lastShowTime = Now();
    _frames = 0;
}

void FPSView::Update() {
    _frames += 1;
    const float now = Now();
    const float elapsed = now - _lastShowTime;
    if (elapsed < ShowFpsInterval) return;
    // The average over the time really passed, not over the nominal second: 90 frames in 1.5
    // seconds give 60.
    _fps = _frames / elapsed;
    _frames = 0;
    _lastShowTime = now;
}

void FPSView::OnGUI() {
    const GUIStyle& style = _fps >= 50 ? _greenStyle : (_fps >= 30 ? _yellowStyle : _redStyle);
    GUI::Label(_fpsPosition, Utils::Format("{0:F2}", _fps), style);
}

// ---- MemoryView.

void MemoryView::Start() {
    _memoryPosition = {static_cast<float>(Screen::width()) - 350, 50, 350, 300};
    _memoryInfo = "";
}

void MemoryView::Update() {
    const float now = Now();
    if (now - _lastShowTime <= ShowMemoryInfoInterval) return;
    _memoryInfo = "MemoryAllocated:" + Megabytes(Profiler::GetTotalAllocatedMemoryLong()) + "\r\n" +
                  "MemoryReserved:" + Megabytes(Profiler::GetTotalReservedMemoryLong()) + "\r\n" +
                  "MemoryUnusedReserved:" + Megabytes(Profiler::GetTotalUnusedReservedMemoryLong()) + "\r\n" +
                  "UsedHeapSize:" + Megabytes(Profiler::usedHeapSizeLong()) + "\r\n" +
                  "ManagedHeapSize:" + Megabytes(Profiler::GetMonoHeapSizeLong()) + "\r\n" +
                  "ManagedUsedSize:" + Megabytes(Profiler::GetMonoUsedSizeLong());
    _lastShowTime = now;
}

void MemoryView::OnGUI() { GUI::Label(_memoryPosition, _memoryInfo, _memoryStyle); }

// ---- PingView.

void PingView::SendPing() {
    if (IP.empty()) return;
    _ping = std::make_unique<Ping>(IP);
}

Routine PingView::PingAgain() {
    co_await WaitForSeconds(0.5);
    SendPing();
}

void PingView::OnGUI() {
    GUI::Label({20, 100, 100, 20}, Utils::Format("{0}", _delayTime) + "ms", {25, {0, 1, 0, 1}});
    if (!_ping || !_ping->isDone()) return;
    _delayTime = static_cast<float>(_ping->time());
    // Released before the routine starts: while _ping is empty OnGUI returns early, so a finished
    // ping starts just one PingAgain.
    _ping.reset();
    StartCoroutine(PingAgain());
}

// ---- TestFPS.

void TestFPS::Start() {
    _childtrans.clear();
    CollectActive(*transform(), _childtrans);
}

void TestFPS::OnGUI() {
    if (GUI::Button({0, 0, 500, 100}, "Close")) {
        for (const auto& t : _childtrans) {
            // The panel's own object stays on, as switching it off would take away the button that
            // brings the rest back. An entry may have been destroyed since Start, so each is
            // tested.
            if (t && t.Get() != transform()) t->gameObject()->SetActive(false);
        }
    }
    if (GUI::Button({0, 100, 500, 100}, "Open")) {
        for (const auto& t : _childtrans) {
            if (t) t->gameObject()->SetActive(true);
        }
    }
}

} // namespace QuenFramework::UI::Debug
