#include "platform/backend/browser/browser_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/paced_backend.h"
#include "platform/input/button_repeat.h"
#include "platform/input/dom_keys.h"
#include "platform/input/input_pace.h"
#include "platform/input/key_offer.h"
#include "platform/layout/page_description_json.h"
#include "platform/os/program_end.h"
#include "platform/raster/tile_tracker.h"

// The JavaScript half (browser_device.js) keeps the page's events, the
// canvas, the audio context and the downloads; these are its entry points.
// Events come as text: "K<code>\t<key>\t<modifiers>", "D<x> <y> <button>",
// "U<button>", "M<x> <y>", "L" (the pointer left the canvas),
// "P" (Print Screen) and "O<kind> <code>" (an offered key taken: kind p
// plain, e extended).
EM_JS(int, kestravo_next_event, (char* buffer, int size), {
    const e = Module.kestravoDevice.nextEvent();
    if (e === null) return 0;
    stringToUTF8(e, buffer, size);
    return 1;
});
// Resolves on the next event, or after ms milliseconds (ms < 0: only on an
// event), whichever comes first.
EM_ASYNC_JS(void, kestravo_wait, (double ms), { await Module.kestravoDevice.wait(ms); });
// areas: count boxes as x, y, width, height in canvas pixels.
EM_JS(void, kestravo_put_areas, (const std::uint32_t* rgba, const int* areas, int count), {
    Module.kestravoDevice.putAreas(rgba, areas, count);
});
EM_JS(void, kestravo_tone, (double hertz, double seconds), { Module.kestravoDevice.tone(hertz, seconds); });
EM_JS(void, kestravo_set_title, (const char* title), { Module.kestravoDevice.setTitle(UTF8ToString(title)); });
EM_JS(void, kestravo_download_screen, (const std::uint32_t* rgba), { Module.kestravoDevice.downloadScreen(rgba); });
EM_JS(void, kestravo_download_document, (const char* json), { Module.kestravoDevice.downloadDocument(json); });
// ended: 1 when the program ended as it means to, 0 when it failed.
EM_JS(void, kestravo_program_ended, (int status, int ended, const char* why), {
    Module.kestravoDevice.programEnded(status, ended !== 0, UTF8ToString(why));
});
EM_ASYNC_JS(void, kestravo_wait_for_restart, (), { await Module.kestravoDevice.waitForRestart(); });
EM_JS(void, kestravo_first_present, (), { Module.kestravoDevice.firstPresent(); });
// The text of the screen's cells, its rows joined by newlines.
EM_JS(void, kestravo_screen_text, (const char* text), { Module.kestravoDevice.screenText(UTF8ToString(text)); });
// A typed entry waits for its keys (1), or has ended (0).
EM_JS(void, kestravo_entry, (int waiting), { Module.kestravoDevice.entry(waiting !== 0); });
// The screen waiting for keys and the keys it answers, one a line:
// "<kind> <code>\t<cap>\t<does>", kind p (plain), e (extended) or s (Print Screen).
EM_JS(void, kestravo_offer_keys, (const char* screen, const char* offers), {
    Module.kestravoDevice.offerKeys(UTF8ToString(screen), UTF8ToString(offers));
});
// Which program has the screen: 0 the splash, 1 the designer started from it.
EM_JS(void, kestravo_program_shown, (int depth), { Module.kestravoDevice.programShown(depth); });
// The design the page keeps (its address's, else the last visit's), into
// buffer; its length in bytes ("" and 0 for none).
EM_JS(int, kestravo_kept_design, (char* buffer, int size), {
    const address = Module.kestravoDevice.keptDesign();
    stringToUTF8(address, buffer, size);
    return lengthBytesUTF8(address);
});
EM_JS(void, kestravo_keep_design, (const char* address), { Module.kestravoDevice.keepDesign(UTF8ToString(address)); });
EM_JS(void, kestravo_describe_screen, (const char* words), { Module.kestravoDevice.describeScreen(UTF8ToString(words)); });
EM_JS(void, kestravo_refuse_kept_design, (const char* address), {
    Module.kestravoDevice.refuseKeptDesign(UTF8ToString(address));
});
// Whether the user asks for reduced motion (prefers-reduced-motion: reduce).
EM_JS(int, kestravo_reduced_motion, (), { return Module.kestravoDevice.reducedMotion() ? 1 : 0; });

namespace kestravo::platform {

namespace {

// Told after each present that changed the screen's text or the screen
// waiting (watchScreens).
std::function<void(std::string_view)>& screenWatcher() {
    static std::function<void(std::string_view)> watcher;
    return watcher;
}

// The frame of the page: each picture the program presents costs Chromium
// some 4 ms of processor time over its processes (its frame pipeline and
// the display compositor's draw), whatever the picture, so the animation
// alone is shown at this rate (the sketches are flickers of random colour
// and read as well at 5 pictures a second), and the program wakes at most
// this often while nothing happens. A picture after input is presented at
// once.
constexpr double kPageFrameSeconds = 1.0 / 5.0;
// With reduced motion asked for, an animation is shown as a still picture
// renewed at this pace; input is answered at once as ever.
constexpr double kReducedMotionFrameSeconds = 2.0;

double pageFrameSeconds() { return kestravo_reduced_motion() ? kReducedMotionFrameSeconds : kPageFrameSeconds; }

double seconds() { return emscripten_get_now() / 1000.0; }

// Palette index to the canvas's RGBA byte order, read as a little-endian word.
std::uint32_t canvasColour(int index) {
    const std::uint32_t c = kPalette[index & 15];
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class BrowserBackend final : public PacedBackend {
public:
    BrowserBackend() : PacedBackend(pageFrameSeconds()), rgba_(kScreenWidth * kScreenHeight, canvasColour(0)) {}

    // Only a typed entry waits for keys: the page offers its input element
    // until the program polls again.
    KeyPoll waitKey(const Surface& surface, const PointerImage& pointer) override {
        if (!entryWaiting_) kestravo_entry(1);
        entryWaiting_ = true;
        return PacedBackend::waitKey(surface, pointer);
    }

    KeyPoll pollKey() override {
        if (entryWaiting_) kestravo_entry(0);
        entryWaiting_ = false;
        return PacedBackend::pollKey();
    }

    // The text the screen services handed over goes with the picture, or
    // alone when the picture is as the canvas shows it already.
    void present(const Surface& surface, const PointerImage& pointer) override {
        PacedBackend::present(surface, pointer);
        const bool textChanged = sendScreenText();
        if ((textChanged || offeredScreen_ != watchedScreen_) && screenWatcher()) {
            watchedScreen_ = offeredScreen_;
            screenWatcher()(offeredScreen_);
        }
    }

    void offerKeys(std::string_view screen, std::span<const KeyOffer> offers) override {
        std::string lines;
        for (const KeyOffer& o : offers) {
            const char kind = o.screenDump ? 's' : o.key.isExtended() ? 'e' : 'p';
            lines += std::string(1, kind) + " " + std::to_string(o.key.code()) + "\t" + keyCapName(o) + "\t" +
                     std::string(o.does) + "\n";
        }
        offeredScreen_ = screen;
        kestravo_offer_keys(offeredScreen_.c_str(), lines.c_str());
    }

    // A page cannot move the user's pointer; our own pointer moves instead.
    void warpMouse(int x, int y) override { movePointer(x, y); }

    // The program started in process draws on the same canvas.
    void hideWindow() override { kestravo_program_shown(++programDepth_); }
    void showWindow() override {
        dropQueuedKeys();
        kestravo_program_shown(programDepth_ = std::max(0, programDepth_ - 1));
    }

private:
    bool pointerOverWindow() const override { return pointerInside_; }
    void firstPictureShown() override { kestravo_first_present(); }
    void showTitle(const std::string& title) override { kestravo_set_title(title.c_str()); }

    // The tiles that differ from what the canvas shows are copied to it.
    // The browser shows the canvas at its next frame.
    bool sendChangedTiles(const Surface& surface, TileTracker& tiles) override {
        const auto& boxes = tiles.takeTilesToSend(surface);
        sendTiles(tiles, boxes);
        return !boxes.empty();
    }

    // The page's button numbers (0 left, 2 right) as the mouse's bits.
    static int buttonBit(int button) {
        return button == 0 ? ButtonRepeat::kLeft : button == 2 ? ButtonRepeat::kRight : 0;
    }

    double clockNow() const override { return seconds(); }

    void soundSquareWave(double hertz, double duration) override { kestravo_tone(hertz, duration); }

    void pumpEvents() override {
        char event[256];
        while (kestravo_next_event(event, sizeof event)) handle(event);
    }

    // Sleeps until an event comes in or the deadline, and handles what
    // came. Without a deadline the page is told -1: only an event ends it.
    void waitForEvents(double deadline) override {
        const double left = deadline - seconds();
        if (left <= 0) {
            pumpEvents();
            return;
        }
        kestravo_wait(deadline == kNoDeadline ? -1.0 : std::max(0.001, left) * 1000);
        pumpEvents();
    }

    void handle(const std::string& e) {
        switch (e[0]) {
            case 'K': {
                const auto tab1 = e.find('\t'), tab2 = e.find('\t', tab1 + 1);
                if (tab1 == std::string::npos || tab2 == std::string::npos) return;
                const Key key = keyForDomKey(e.substr(1, tab1 - 1), e.substr(tab1 + 1, tab2 - tab1 - 1),
                                             std::atoi(e.c_str() + tab2 + 1));
                if (!key.isNone()) queueKey(key);
                break;
            }
            case 'P':
                queueScreenDump();
                break;
            case 'O': {
                const int code = std::atoi(e.c_str() + 3);
                if (e.size() > 3 && code > 0 && code < 256)
                    queueKey(e[1] == 'e' ? Key::extended(code) : Key::plain(code));
                break;
            }
            case 'M':
            case 'D': {
                int x = 0, y = 0, button = 0;
                if (std::sscanf(e.c_str() + 1, "%d %d %d", &x, &y, &button) < 2) return;
                movePointer(x, y);
                pointerInside_ = true;
                if (e[0] == 'D' && buttonBit(button)) pressButton(buttonBit(button));
                break;
            }
            case 'U':  // anywhere on the page: the button may come up outside the canvas
                if (const int bit = buttonBit(std::atoi(e.c_str() + 1))) releaseButton(bit);
                break;
            case 'L':
                pointerInside_ = false;
                break;
            default:
                break;
        }
    }

    void sendTiles(const TileTracker& tiles, const std::vector<TileTracker::ChangedTile>& boxes) {
        if (boxes.empty()) return;
        const auto& picture = tiles.shown();
        std::vector<int> areas;
        for (const auto& b : boxes) {
            for (int y = b.y; y < b.y + b.height; ++y)
                for (int x = b.x; x < b.x + b.width; ++x) rgba_[y * kScreenWidth + x] = canvasColour(picture[y * kScreenWidth + x]);
            areas.insert(areas.end(), {b.x, b.y, b.width, b.height});
        }
        kestravo_put_areas(rgba_.data(), areas.data(), static_cast<int>(boxes.size()));
    }

    // The page mirrors the text grid for screen readers.
    bool mirrorsScreenText() const override { return true; }
    void showScreenText(const std::string& rows) override { textToSend_ = rows; }

    // The cells' text goes to the page when it differs from what it has;
    // tells whether it did.
    bool sendScreenText() {
        if (textToSend_ == screenText_) return false;
        screenText_ = textToSend_;
        kestravo_screen_text(screenText_.c_str());
        return true;
    }

    std::vector<std::uint32_t> rgba_;  // what the canvas shows, in its byte order
    bool pointerInside_ = false;
    bool entryWaiting_ = false;  // the page offers its input element
    int programDepth_ = 0;       // 0 the splash, 1 the designer it started
    std::string screenText_;     // the cells' text the page has
    std::string textToSend_;     // the cells' text as the screen services last handed it over
    std::string offeredScreen_;  // the screen waiting for keys, by its offer's name
    std::string watchedScreen_;  // that name as the watcher was last told it
};

}  // namespace

std::unique_ptr<Backend> makeBrowserBackend() { return std::make_unique<BrowserBackend>(); }

void downloadPrintDocument(const PrintDocument& document) {
    kestravo_download_document(pageDescriptionJson(document).c_str());
}

std::string downloadScreenPicture(const Surface& surface) {
    std::vector<std::uint32_t> picture(kScreenWidth * kScreenHeight);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = canvasColour(surface.pixels[i]);
    kestravo_download_screen(picture.data());
    return "screen saved";
}

void showProgramEnded(int status, const std::string& failure) {
    kestravo_program_ended(status, failure.empty() ? 1 : 0, failure.c_str());
}

void waitForRestart() { kestravo_wait_for_restart(); }

std::string keptDesignAddress() {
    char address[512];
    const int length = kestravo_kept_design(address, sizeof address);
    // Longer than any design's address: none the designer can show.
    return length < static_cast<int>(sizeof address) ? std::string(address) : std::string(sizeof address, '?');
}

void keepDesignAddress(const std::string& address) { kestravo_keep_design(address.c_str()); }

void refuseKeptDesign(const std::string& address) { kestravo_refuse_kept_design(address.c_str()); }

void watchScreens(std::function<void(std::string_view)> watcher) { screenWatcher() = std::move(watcher); }

void describeScreen(const std::string& words) { kestravo_describe_screen(words.c_str()); }

}  // namespace kestravo::platform
