// Screen services of both programs: the graphics mode and text grid, text
// printing in code page 437, the rasterizer on the one surface, keyboard and
// number entry, the mouse, tones, date and time, random numbers, the printer,
// running a command and ending the program.
//
// These are the only operations the screens call. They work on the one
// platform state (surface, text cursor, mouse driver state) and reach the
// device only through the installed back end.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/input/key_offer.h"
#include "platform/input/keys.h"
#include "platform/layout/page_description.h"
#include "platform/os/program_end.h"
#include "platform/raster/surface.h"
#include "platform/runtime/print_sink.h"

namespace kestravo::platform {

// ---- Set-up and ending ----
// A fresh screen state on the back end, with the sink for print jobs and
// Print Screen (none: the printer destination and PNG files take them).
void installBackend(std::unique_ptr<Backend> backend, PrintSink sink = {});
Backend& backend();
Surface& surface();


// ---- Display ----
void setGraphicsMode(int rows);  // clears, grid 80 × rows, cursor (1, 1), colour 15
void returnToTextMode();
void clearScreen();
void setTextColour(int colour);
int textColour();
void placeCursor(int row, int column);
int cursorRow();
int cursorColumn();
int textRows();
constexpr int kTextColumns = 80;  // the text grid is 80 columns wide in every mode
// Prints UTF-8 text at the cursor, one code page 437 character per cell.
void printText(std::string_view text, bool lineEnd = false);
void line(int x1, int y1, int x2, int y2, int colour);
void box(int x1, int y1, int x2, int y2, int colour);
void filledBox(int x1, int y1, int x2, int y2, int colour);
void circle(float cx, float cy, float r, int colour, float aspect = 1.0f);
void arc(float cx, float cy, float r, int colour, float start, float end, float aspect = 1.0f);
void floodFill(int x, int y, int colour, int border);
void floodFill(int x, int y, int colour);
void setPixel(int x, int y, int colour);

// What was last printed in a text cell (row, column from 1): the character as
// UTF-8 (a blank for a cell never printed) and its colour.
std::string cellText(int row, int column, int count = 1);
int cellColour(int row, int column);

// ---- Keyboard ----
// The next key, or none when no key is waiting.
Key readKey();
// Prints the prompt (and "? " when asked), echoes what is typed until Enter
// and returns the number. An empty entry is 0. Text that is not a number
// prints "Redo from start" below the prompt and asks again. The typed text
// may reach lastColumn at most (the field's end on its row): a further
// character beeps and is not echoed.
inline constexpr int kLastEntryColumn = 79;
float readNumber(std::string_view prompt, bool questionMark, int lastColumn = kLastEntryColumn);
// The same, but Esc ends the entry: what was typed is blanked and there is
// no number.
std::optional<float> readNumberOrEscape(std::string_view prompt, bool questionMark,
                                        int lastColumn = kLastEntryColumn);

// Keys played to the program ahead of the device's, as if typed, but
// unseen and unheard: while any is left, key reads take them without
// presenting, tones neither sound nor hold the program, and no keys are
// offered, so the screen they lead to is the first the device shows (a
// kept design reached again by the keys that reach it).
void playKeys(const std::vector<Key>& keys);
bool playingKeys();

// ---- Keys offered ----
// Names the screen that is about to wait for keys and the keys it answers,
// made from its key table (keyOffersOf), for a device without a keyboard
// (the page's touch strip). They stand until the next offer; an offer the
// same as the one standing costs a comparison. The offers are constants:
// the back end is handed them, not copies. A number entry makes its own
// (its digits, Backspace, Enter, and Esc where Esc ends it), named by its
// prompt.
void offerKeys(std::string_view screen, std::span<const KeyOffer> offers);

// ---- Mouse (a mouse driver's show/hide count, ranges and position) ----
void showPointer();
void hidePointer();
struct MouseState {
    int buttons = 0;
    int x = 0;
    int y = 0;
};
// The button word reads the left button once per press, then at a
// keyboard's repeat pace while it is held (ButtonRepeat).
MouseState readMouseState();
// Whether the left button is down now, repeat aside.
bool leftButtonHeld();
void setHorizontalRange(int minX, int maxX);
void setVerticalRange(int minY, int maxY);
void setMousePosition(int x, int y);
bool pointerVisible();

// ---- Sound and time ----
void tone(float hertz, float ticks);  // ticks of 1/18.2 s; 20000 Hz and above is silent
void beep();
std::string dateText();  // "MM-DD-YYYY", local time
std::string timeText();  // "HH:MM:SS"
std::string dateText(const std::tm& time);
std::string timeText(const std::tm& time);
float randomNumber();    // uniform in [0, 1), the same sequence every run

// ---- Printer ----
// A print job collects the printer lines of one data sheet or one fax form
// and is delivered whole by endPrintJob. Text is 80-column lines in code page
// 437, line end CR LF; a text that does not fit what is left of the line
// starts a new one.
void beginPrintJob();
void printerText(std::string_view text, bool lineEnd = false);
// Delivers the job and tells the outcome in the window title ("data sheet
// printed to kestravo.prn", jobName first). A destination that fails beeps,
// reports "Device fault" with the reason on standard error and in the window
// title, and returns false; the program goes on.
bool endPrintJob(std::string_view jobName = "print job");
// Delivers a job made elsewhere as endPrintJob delivers one.
bool submitPrintJob(const std::string& job, std::string_view jobName);

// ---- Printing the screen ----
// Makes the screen now being drawn printable: from here until the screen is
// next cleared its drawing is recorded, and Print Screen prints it as well
// as saving it (the drafting drawing).
void recordScreenForPrinting();
bool screenIsPrintable();
// The printable screen as one landscape page of the system's paper.
PrintDocument printableScreenPage();
// Prints the printable screen as one landscape page to the printer
// destination (not to a raw one, which takes the line printer's bytes only)
// and tells the outcome in the title after dumpOutcome ("screen saved as
// kestravo-screen-001.png and printed to kestravo-print-003.pdf"); a failure
// beeps. A dump that failed (dumpFailed, its failure in dumpOutcome) is told
// with the print, once, as a failure. Returns whether it printed or tried
// to, having told the outcome; false when the screen is not printable or
// the destination raw, the title left to the caller.
bool printScreen(std::string_view dumpOutcome = "", bool dumpFailed = false);

// ---- Command interpreter ----
struct CommandResult {
    bool started = false;
    int exitStatus = 0;
    std::string failure;  // "Out of memory" or "Illegal function call" when not started
    // What the command wrote on standard error (the last few kilobytes); it
    // went on to this program's standard error as well, as it came.
    std::string errorOutput;
};
// Runs the command line through the command interpreter with this program's
// own directory first on PATH, hides the window meanwhile and waits.
CommandResult runCommand(const std::string& commandLine);
// Test seam: the interpreter to start ("/bin/sh" by default).
void setCommandInterpreter(const std::string& path);

}  // namespace kestravo::platform
