// The browser back end: the surface on a web page's <canvas>, scaled by a
// whole factor, the page's keyboard and mouse with a pointer of our own,
// Web Audio square-wave tones. Beside it the page's downloads, which the
// web page's program hands its run as the place for print jobs and Print
// Screen: a document as the PDF the page makes, the screen as a PNG. Its
// JavaScript half is browser_device.js.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/backend.h"
#include "platform/layout/page_description.h"
#include "platform/raster/surface.h"

namespace kestravo::platform {

std::unique_ptr<Backend> makeBrowserBackend();
// The page makes the document's PDF itself (pdf-lib) and downloads it.
void downloadPrintDocument(const PrintDocument& document);
// The page downloads the surface, without the pointer, as a PNG; returns
// the outcome to tell ("screen saved").
std::string downloadScreenPicture(const Surface& surface);
// The page shows its last screen dimmed and says the program has ended,
// or, with a failure, that it could not go on and why.
void showProgramEnded(int status, const std::string& failure);
// Sleeps until the next key or click asks for the program again.
void waitForRestart();

// The design the page keeps for the designer to start at: its address's,
// else the one shown at the last visit; "" for none.
std::string keptDesignAddress();
// The design shown, for the page to keep in its address and storage; ""
// for the start design, which needs none.
void keepDesignAddress(const std::string& address);
// The kept design names no design the designer can show: the page says so.
void refuseKeptDesign(const std::string& address);
// Called after each present that changed the screen's text or the screen
// waiting for keys (by the name it offers them by), so that the page's
// program can tell the page what the screen shows.
void watchScreens(std::function<void(std::string_view screen)> watcher);
// The screen in words for the page's screen-reader view, one item a line:
// "h\t<heading>", "f\t<the item in focus>", "v\t<label>\t<value>",
// "t\t<a line of text>".
void describeScreen(const std::string& words);

}  // namespace kestravo::platform
