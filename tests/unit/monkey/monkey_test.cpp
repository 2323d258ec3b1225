// A monkey at the keyboard and the mouse: 200 000 random keys and clicks
// from a fixed seed, across every screen of the designer. After every step
// the screen must hold no "nan" or "inf", only code page 437 characters and
// palette colours, the design record's positions must lie in their menus'
// ranges, and every print job must be whole.
//
// Esc and the ESC fields end the program from a menu, so the monkey uses
// them only where a screen needs them to close.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "model/design_record.h"
#include "platform/code_page_437.h"
#include "platform/keys.h"
#include "platform/memory_backend.h"
#include "platform/screen.h"
#include "ui/main_loop.h"

namespace pf = kestravo::platform;

namespace {

constexpr long kSteps = 200000;

struct Zone {
    int x0, y0, x1, y1;
};

// Every clickable zone of every screen.
const std::vector<Zone> kZones = {
    {26, 411, 46, 429},   {59, 411, 79, 429},   {90, 411, 110, 429},  {122, 411, 139, 429},
    {25, 449, 82, 458},   {25, 464, 52, 476},   {104, 464, 132, 476}, {184, 464, 210, 476},
    {305, 464, 359, 476}, {376, 464, 405, 476}, {464, 464, 500, 476}, {215, 272, 236, 283},
    {215, 288, 236, 298},
};
const std::vector<Zone> kEscZones = {
    {545, 464, 584, 476},  // the key bar's ESC field (and the viewer's)
    {261, 96, 299, 109},   // the drawing's framed <ESC>
    {201, 464, 239, 476},  // the cross-reference's ESC
    {215, 305, 250, 315},  // the fax menu's ESC
};

enum class Screen { Menus, Drawing, CrossReference, Help, Information, Fax, CustomCore, Count };

// Which screen is up, told by what it shows.
Screen currentScreen() {
    if (kestravo::design().drawingMode == 1) return Screen::Drawing;
    if (pf::cellText(1, 25, 31) == " CORE MATERIAL CROSS REFERENCE ") return Screen::CrossReference;
    if (pf::cellText(4, 35, 13) == "╡ HELP MENU ╞") return Screen::Help;
    if (pf::cellText(4, 25, 31) == "╡ ABOUT Ferrodynics & TOROIDS ╞") return Screen::Information;
    if (pf::cellText(4, 35, 13) == "╡ FAX FORM  ╞") return Screen::Fax;
    if (pf::cellText(5, 25, 26) == " Ferrodynics manufactures ") return Screen::CustomCore;
    return Screen::Menus;
}

bool onSecondaryScreen() { return currentScreen() != Screen::Menus; }

// "nan" or "inf" standing as a word of its own, in any case ("INFO" is fine).
bool holdsNotANumber(const std::string& text) {
    auto letter = [&](std::size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word = text.substr(i, 3);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((word == "nan" || word == "inf") && !(i > 0 && letter(i - 1)) && !letter(i + 3)) return true;
    }
    return false;
}

class Monkey {
public:
    explicit Monkey(pf::MemoryBackend& mem) : mem_(mem) {}

    void step() {
        ++visits_[static_cast<int>(currentScreen())];
        checkInvariants();
        if (::testing::Test::HasFatalFailure()) return;  // stop at the first broken step
        if (++steps_ > kSteps) return;                   // the script runs out: the run ends
        const int pick = static_cast<int>(rng_() % 100);
        if (pick < 45) {
            mem_.key(randomKey());
        } else if (pick < 60) {
            const Zone z = kZones[rng_() % kZones.size()];
            clickAround(z);
        } else if (pick < 75) {
            mem_.idle(1 + static_cast<int>(rng_() % 3));
        } else if (pick < 90) {
            mem_.key(std::string(1, "0123456789.-+E"[rng_() % 14]));
        } else if (pick < 96) {
            mem_.key("\r");
        } else {
            escapeIfAllowed();
        }
        if (mem_.stepsLeft() == 0) mem_.idle(1);  // a skipped Esc or click: wait a poll instead
    }

    long steps() const { return steps_; }
    long visits(Screen s) const { return visits_[static_cast<int>(s)]; }

private:
    std::string randomKey() {
        static const std::vector<int> extended = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73, 75,
                                                  77, 79, 80, 81, 82, 83, 84, 94, 104, 105, 113};
        switch (rng_() % 4) {
            case 0:
                return pf::extendedKey(extended[rng_() % extended.size()]);
            case 1:
                return std::string(1, static_cast<char>('a' + rng_() % 26));
            case 2:
                return std::string(1, static_cast<char>('A' + rng_() % 26));
            default:
                return std::string(1, "\b\r;<=BCDHPKMhpsSQIyn "[rng_() % 21]);
        }
    }

    // A left click inside the zone, on its edge, or just outside it; now and
    // then with the right or both buttons.
    void clickAround(const Zone& z) {
        const int dx = static_cast<int>(rng_() % (z.x1 - z.x0 + 3)) - 1;
        const int dy = static_cast<int>(rng_() % (z.y1 - z.y0 + 3)) - 1;
        const int buttons = rng_() % 8 == 0 ? 2 + static_cast<int>(rng_() % 2) : 1;
        int x = z.x0 + dx, y = z.y0 + dy;
        if (!onSecondaryScreen())
            for (const Zone& e : kEscZones)
                if (x >= e.x0 - 1 && x <= e.x1 + 1 && y >= e.y0 - 1 && y <= e.y1 + 1) return;
        mem_.click(x, y, buttons);
    }

    void escapeIfAllowed() {
        if (!onSecondaryScreen()) return;
        if (rng_() % 2) {
            mem_.key("\x1B");
        } else {
            const Zone z = kEscZones[rng_() % kEscZones.size()];
            mem_.click((z.x0 + z.x1) / 2, (z.y0 + z.y1) / 2);
        }
    }

    void checkInvariants() {
        for (int row = 1; row <= 30; ++row) {
            const std::string text = pf::cellText(row, 1, 80);
            ASSERT_FALSE(holdsNotANumber(text)) << "step " << steps_ << " row " << row << ": " << text;
            for (char32_t c : pf::decodeUtf8(text)) {
                ASSERT_GE(pf::unicodeToCp437(c), 0) << "step " << steps_;
            }
        }
        if (steps_ % 1000 == 0) {
            for (auto p : pf::surface().pixels) ASSERT_LE(p, 15);
        }
        const kestravo::DesignRecord& r = kestravo::design();
        ASSERT_GE(r.sizeMenuPos, 1);
        ASSERT_LE(r.sizeMenuPos, 37);
        ASSERT_GE(r.mixMenuPos, 1);
        ASSERT_LE(r.mixMenuPos, 22);
        ASSERT_GE(r.wireMenuPos, 1);
        ASSERT_LE(r.wireMenuPos, 16);
        ASSERT_TRUE(r.mixPage == 2 || r.mixPage == 22);
        for (std::size_t j = jobsChecked_; j < mem_.printJobs.size(); ++j) {
            const std::string& job = mem_.printJobs[j];
            ASSERT_GE(job.size(), 3u);
            ASSERT_EQ(job.substr(job.size() - 3), "\f\r\n") << "print job " << j << " is not whole";
        }
        jobsChecked_ = mem_.printJobs.size();
    }

    pf::MemoryBackend& mem_;
    std::mt19937 rng_{20261223};
    long steps_ = 0;
    std::size_t jobsChecked_ = 0;
    long visits_[static_cast<int>(Screen::Count)] = {};
};

}  // namespace

TEST(Monkey, RandomKeysAndClicksNeverBreakTheScreenOrTheRecord) {
    auto& mem = pf::installMemoryBackend();
    Monkey monkey(mem);
    mem.refill = [&](pf::MemoryBackend&) { monkey.step(); };
    kestravo::DesignRecord& r = kestravo::design();
    r = kestravo::DesignRecord{};
    try {
        kestravo::runDesigner();
    } catch (const pf::ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_GE(monkey.steps(), kSteps) << "the program ended before the monkey was done";
    const char* names[] = {"menus", "drawing", "cross-reference", "help", "information", "fax form", "custom core"};
    for (int s = 0; s < static_cast<int>(Screen::Count); ++s)
        EXPECT_GT(monkey.visits(static_cast<Screen>(s)), 0) << "the monkey never reached the " << names[s];
    EXPECT_FALSE(mem.printJobs.empty()) << "the monkey never printed";
    EXPECT_FALSE(HasFatalFailure());
}
