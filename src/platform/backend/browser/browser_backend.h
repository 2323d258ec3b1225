// The browser back end: the surface on a web page's <canvas>, scaled by a
// whole factor, the page's keyboard and mouse with a pointer of our own,
// Web Audio square-wave tones, Print Screen as a downloaded PNG and print
// jobs as downloaded files. Its JavaScript half is browser_device.js.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace kestravo::platform {

std::unique_ptr<Backend> makeBrowserBackend();
// The page shows its last screen dimmed and says the program has ended,
// or, with a failure, that it could not go on and why.
void showProgramEnded(int status, const std::string& failure);
// Sleeps until the next key or click asks for the program again.
void waitForRestart();

}  // namespace kestravo::platform
