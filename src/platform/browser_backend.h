// The browser back end: the surface on a web page's <canvas>, scaled by a
// whole factor, the page's keyboard and mouse with a pointer of our own,
// Web Audio square-wave tones, Print Screen as a downloaded PNG and print
// jobs as downloaded files. Its JavaScript half is browser_device.js.
#pragma once

#include <functional>

namespace kestravo::platform {

// Installs the browser back end and runs the program. When it ends the page
// shows its last screen dimmed and says so; the next key or click starts it
// again on a fresh state. Never returns.
[[noreturn]] void runWithBrowserBackend(const std::function<void()>& program);

}  // namespace kestravo::platform
