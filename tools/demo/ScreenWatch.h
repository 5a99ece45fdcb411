// What the demo reads off the module's screens, as a person would read them, and its taps on
// them (pointer events at the middle of a button, as a finger lands).
#pragma once

#include <string>

namespace QuenDemo {

// One line for the screen now shown: scene, status text, progress bar, the failure panel's text
// and buttons, the splash's boot-failure panel.
[[nodiscard]] std::string DescribeScreen();

[[nodiscard]] bool QuestionShown();   // the download question with its Download and Cancel buttons
[[nodiscard]] bool FailureShown();    // the failure panel with its OK button
[[nodiscard]] bool BootFailShown();   // the splash's boot-failure panel

void TapDownload();
void TapFailureOk();
void TapBootFailOk();

} // namespace QuenDemo
