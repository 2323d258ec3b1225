// The narrow interface between the screen services and a device: an SDL2
// window, the web page's canvas, or the in-memory back end of the tests. A
// back end is the device only: it delivers keys and the mouse, shows the
// surface, sounds tones, keeps time, shows the title and, where the device
// has one, the text mirror; everything else (text, rasterizing, number
// entry, printer bytes, where print jobs go) is common code.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "platform/input/key_offer.h"
#include "platform/input/keys.h"
#include "platform/raster/pointer_image.h"
#include "platform/raster/surface.h"

namespace kestravo::platform {

// The window's title at rest; an outcome shown for a while goes back to it.
inline constexpr std::string_view kWindowTitle = "Kestravo";

// What a read of the keyboard found: the next key (none when none is
// waiting), and how many times Print Screen was pressed before it. The
// screen services take those dumps before they hand out the key, so a dump
// shows what the keys typed before it led to.
struct KeyPoll {
    Key key;
    int screenDumps = 0;
};

struct MouseReading {
    int x = 0;        // surface pixels, not yet held inside the program's ranges
    int y = 0;
    int buttons = 0;  // bit 0 left, bit 1 right
};

class Backend {
public:
    virtual ~Backend() = default;

    // The next key, or none when none is waiting. When no key and no
    // button press is waiting it waits for the next one, or for the next
    // frame or the end of the pauses still owed, whichever comes first. May
    // end the program (window closed).
    virtual KeyPoll pollKey() = 0;
    // Blocks until a key arrives (number entry); Print Screens pressed
    // meanwhile come with it.
    virtual KeyPoll waitKey(const Surface& surface, const PointerImage& pointer) = 0;
    // The mouse for the program, its buttons as a ButtonRepeat reads them:
    // a press reads once, even if released meanwhile, and a held left
    // button repeats at the typematic pace.
    virtual MouseReading readMouse() = 0;
    // Where the pointer is and which buttons are held now; reads no presses.
    virtual MouseReading pointerPosition() = 0;
    // The held left button reads no more until it is pressed again.
    virtual void endButtonRepeat() = 0;
    virtual void warpMouse(int x, int y) = 0;
    // Shows the surface and the pointer if they changed, paced as InputPace
    // says: at once after input, else at most once a frame.
    virtual void present(const Surface& surface, const PointerImage& pointer) = 0;
    // Sounds a square wave (or nothing, for 20000 Hz and above: a silent
    // pause) and holds the program for the duration, pumping events
    // meanwhile; input ends silent pauses (InputPace).
    virtual void tone(double hertz, double seconds, const Surface& surface, const PointerImage& pointer) = 0;
    // Called in short steps while a printer or a file keeps a job waiting:
    // presents if needed and handles window events, keeping keys queued.
    // May end the program (window closed), which undoes the unfinished job.
    virtual void whileDeviceWaits(const Surface& surface, const PointerImage& pointer) {
        (void)surface;
        (void)pointer;
    }
    virtual std::tm localTime() = 0;
    // Seconds on the back end's steady clock (virtual in tests), for telling
    // how long something has lasted.
    virtual double clockNow() const = 0;
    // The program drew a random number: a picture drawn from it (a sketch in
    // random colours) may change at the next pass even when this one showed
    // nothing new, so the program is animating.
    virtual void randomNumberDrawn() {}
    // Shows title (UTF-8) as the window's title. When secondsShown is above 0
    // the title goes back to "Kestravo" once that long has passed on the back
    // end's clock, also while the program waits for a key.
    virtual void setTitle(const std::string& title, double secondsShown) = 0;
    virtual void hideWindow() = 0;
    virtual void showWindow() = 0;
    // Whether the back end shows the text grid's characters beside the
    // picture (the page mirrors them for screen readers); the screen
    // services then hand them over, 80 columns a row and a line end after
    // each row, whenever they read the keyboard.
    virtual bool mirrorsScreenText() const { return false; }
    virtual void showScreenText(const std::string& rows) { (void)rows; }
    // The screen about to wait ("size menu", a number entry's prompt) and
    // the keys it answers, for a device that offers them to a user without
    // a keyboard (the page's touch strip). Told when they change; the
    // offers are the screens' constant tables, the name is valid for the
    // call only.
    virtual void offerKeys(std::string_view screen, std::span<const KeyOffer> offers) {
        (void)screen;
        (void)offers;
    }
};

}  // namespace kestravo::platform
