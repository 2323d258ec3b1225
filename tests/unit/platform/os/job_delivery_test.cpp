// A finished job reaches its file or command whole or not at all, with the
// real reason when it fails, and no device keeps the program waiting past
// the limit. A full disk is a small tmpfs mounted for the test (root only;
// skipped otherwise); a file-size limit is the process's own RLIMIT_FSIZE.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "unit/test_files.h"
#include "platform/os/job_delivery.h"
#include "platform/image/png_image.h"
#include "platform/runtime/screen_dump.h"

namespace pf = kestravo::platform;
namespace fs = std::filesystem;

namespace {

using kestravo::testing::readFile;
using kestravo::testing::writeFile;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string jobOf(std::size_t size) {
    std::string job;
    for (std::size_t i = 0; job.size() < size; ++i) job += "line " + std::to_string(i) + "\r\n";
    job.resize(size - 1);
    return job + "\f";
}

class JobDelivery : public ::testing::Test {
protected:
    fs::path dir;
    bool mounted = false;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kestravo-jobs-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (mounted) umount2(dir.c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }
    // Makes dir a file system of the given size; false when not allowed.
    bool mountSmallDisk(int kilobytes) {
        if (geteuid() != 0) return false;
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted = mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
        return mounted;
    }
    // Fills the disk but for about `left` bytes.
    void fillDiskBut(std::size_t left) {
        std::ofstream f(dir / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        const auto free = fs::space(dir).available;
        for (std::size_t n = 0; n + block.size() + left <= free; n += block.size()) f << block;
    }
};

}  // namespace

TEST_F(JobDelivery, JobsAreAppendedWholeOneAfterTheOther) {
    const fs::path file = dir / "spool.prn";
    EXPECT_EQ(pf::appendJob(file, "first\f", {}), "");
    EXPECT_EQ(pf::appendJob(file, "second\f", {}), "");
    EXPECT_EQ(readFile(file), "first\fsecond\f");
}

TEST_F(JobDelivery, AnAppendCutShortByAFileSizeLimitIsUndoneAndTheProgramLives) {
    const fs::path file = dir / "spool.prn";
    const std::string first = jobOf(1009);
    ASSERT_EQ(pf::appendJob(file, first, {}), "");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1024;  // the second job gets 15 bytes in, then EFBIG
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string failure = pf::appendJob(file, jobOf(1009), {});
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(contains(failure, "File too large")) << failure;
    EXPECT_EQ(readFile(file), first);
    EXPECT_EQ(pf::appendJob(file, "next\f", {}), "");
    EXPECT_EQ(readFile(file), first + "next\f");
}

TEST_F(JobDelivery, OnAFullDiskNothingTornIsLeftAndTheReasonIsTheRealOne) {
    if (!mountSmallDisk(64)) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const fs::path spool = dir / "spool.prn";
    const std::string first = jobOf(3000);
    ASSERT_EQ(pf::appendJob(spool, first, {}), "");
    writeFile(dir / "old.pdf", "old contents");
    fillDiskBut(1000);
    const std::string big = jobOf(20000);

    std::string failure = pf::appendJob(spool, big, {});
    EXPECT_TRUE(contains(failure, "No space left on device")) << failure;
    EXPECT_EQ(readFile(spool), first);

    const pf::NumberedFile dump = pf::saveNumberedFile(dir, "kestravo-screen-", ".png", big, {});
    EXPECT_TRUE(contains(dump.failure, "No space left on device")) << dump.failure;
    EXPECT_FALSE(fs::exists(dir / "kestravo-screen-001.png"));

    failure = pf::saveWholeFile(dir / "old.pdf", big, {});
    EXPECT_TRUE(contains(failure, "No space left on device")) << failure;
    EXPECT_EQ(readFile(dir / "old.pdf"), "old contents");

    // Nothing else was left behind, and once there is room again the next
    // job follows the last whole one.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"filler", "old.pdf", "spool.prn"}));
    fs::remove(dir / "filler");
    EXPECT_EQ(pf::appendJob(spool, big, {}), "");
    EXPECT_EQ(readFile(spool), first + big);
}

TEST_F(JobDelivery, NumberedFilesAreNewGrowPastThreeDigitsAndNeverFollowALink) {
    // 001 is a dangling link, 002 a file of someone else's: both are skipped.
    fs::create_symlink(dir / "elsewhere.png", dir / "dump-001.png");
    writeFile(dir / "dump-002.png", "keep me");
    pf::NumberedFile f = pf::saveNumberedFile(dir, "dump-", ".png", "A", {});
    EXPECT_EQ(f.failure, "");
    EXPECT_EQ(f.path, (dir / "dump-003.png").string());
    EXPECT_FALSE(fs::exists(dir / "elsewhere.png"));
    EXPECT_EQ(readFile(dir / "dump-002.png"), "keep me");

    for (int n = 4; n <= 999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "dump-%03d.png", n);
        writeFile(dir / name, "");
    }
    f = pf::saveNumberedFile(dir, "dump-", ".png", "B", {});
    EXPECT_EQ(f.path, (dir / "dump-1000.png").string());
    f = pf::saveNumberedFile(dir, "dump-", ".png", "C", {});
    EXPECT_EQ(f.path, (dir / "dump-1001.png").string());
    EXPECT_EQ(readFile(dir / "dump-1000.png"), "B");
    EXPECT_EQ(readFile(dir / "dump-999.png"), "");

    f = pf::saveNumberedFile(dir / "missing", "dump-", ".png", "D", {});
    EXPECT_TRUE(contains(f.failure, "No such file or directory")) << f.failure;
}

TEST_F(JobDelivery, ScreenDumpsAreNumberedPngFilesOfTheSurface) {
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    pf::Surface surface;
    surface.pixels.fill(14);
    const pf::NumberedFile first = pf::saveScreenDump(surface, {});
    const pf::NumberedFile second = pf::saveScreenDump(surface, {});
    fs::current_path(here);
    EXPECT_EQ(first.path, "kestravo-screen-001.png");
    EXPECT_EQ(second.path, "kestravo-screen-002.png");
    const auto image = pf::readPng(dir / "kestravo-screen-002.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->rgb[0], 0xFF);  // yellow
}

TEST_F(JobDelivery, AWholeFileIsReplacedOnlyByAWholeJob) {
    const fs::path file = dir / "sheet.pdf";
    writeFile(file, "old");
    fs::create_symlink(file, dir / "link.pdf");
    EXPECT_EQ(pf::saveWholeFile(dir / "link.pdf", "new", {}), "");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.pdf"));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string failure = pf::saveWholeFile(file, "newer", {});
    fs::permissions(dir, fs::perms::owner_all);
    if (geteuid() != 0) {
        EXPECT_TRUE(contains(failure, "Permission denied")) << failure;
    }
    EXPECT_EQ(readFile(file), failure.empty() ? "newer" : "new");
}

TEST_F(JobDelivery, AFifoNobodyReadsIsADeviceTimeoutWhileTheWindowIsKeptAlive) {
    const fs::path fifo = dir / "printer";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int calls = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::string failure = pf::appendJob(fifo, "job\f", {0.3, [&] { ++calls; }});
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(failure, "Device timeout: " + fifo.string());
    EXPECT_GE(took, 0.3);
    EXPECT_LT(took, 5.0);
    EXPECT_GE(calls, 5);  // a step about every frame
}

TEST_F(JobDelivery, ACommandCountsOnlyWhenItTookTheWholeJobAndEndedWell) {
    const fs::path out = dir / "out";
    struct Case {
        std::string command, failure;
        std::size_t size;
    };
    const std::string q = "'" + out.string() + "'";
    const Case cases[] = {
        {"cat > " + q, "", 1009},
        {"cat > " + q, "", 300000},  // more than a pipe holds
        {"head -c 10 > " + q, "the spooler took 10 of 1009 bytes", 1009},
        {"head -c 10 > " + q, "the spooler took 10 of 300000 bytes", 300000},
        {"exec 0<&-; sleep 0.2", "the spooler took 0 of 1009 bytes", 1009},
        {"true", "the spooler took 0 of 1009 bytes", 1009},
        {"cat > /dev/null; exit 3", "exited with status 3", 1009},
        {"cat > /dev/null; kill -9 $$", "killed by signal 9", 1009},
        {"sleep 30", "Device timeout", 1009},
        {"no-such-spooler-anywhere", "the spooler took 0 of 1009 bytes, then exited with status 127", 1009},
        // The command's own last words on its standard error come with it.
        {"exec 0<&-; echo 'lp: starting' >&2; echo 'lp: No default destination' >&2; exit 1",
         "the spooler took 0 of 1009 bytes, then exited with status 1 (lp: No default destination)", 1009},
        {"cat > /dev/null; printf 'lpr: out of paper\\n\\n  \\n' >&2; exit 2",
         "exited with status 2 (lpr: out of paper)", 1009},
        {"cat > /dev/null; printf 'half a line' >&2; kill -9 $$", "killed by signal 9 (half a line)", 1009},
        // More words than a pipe holds, before it reads a byte: no deadlock.
        {"head -c 200000 /dev/zero | tr '\\0' x >&2; echo >&2; echo 'lp: done talking' >&2; cat > /dev/null; exit 1",
         "exited with status 1 (lp: done talking)", 300000},
    };
    for (const Case& c : cases) {
        fs::remove(out);
        const std::string job = jobOf(c.size);
        const auto start = std::chrono::steady_clock::now();
        ::testing::internal::CaptureStderr();  // the commands' words pass through
        const std::string failure = pf::pipeJob(c.command, job, {0.5, {}});
        ::testing::internal::GetCapturedStderr();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        SCOPED_TRACE(c.command);
        EXPECT_LT(took, 5.0);
        if (c.failure.empty()) {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(readFile(out), job);
        } else {
            EXPECT_TRUE(contains(failure, c.failure)) << failure;
        }
    }
}

TEST_F(JobDelivery, AWaitThatEndsTheProgramEndsTheSpoolerToo) {
    const fs::path mark = dir / "still-running";
    struct Closed {};
    int calls = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(pf::pipeJob("sleep 0.5; touch '" + mark.string() + "'", "job\f",
                             {10, [&] {
                                  if (++calls == 3) throw Closed{};
                              }}),
                 Closed);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
    usleep(800000);
    EXPECT_FALSE(fs::exists(mark));
}

TEST_F(JobDelivery, ACommandsErrorOutputStillReachesStandardError) {
    ::testing::internal::CaptureStderr();
    const std::string failure = pf::pipeJob("cat > /dev/null; echo 'lp: No default destination' >&2; exit 1",
                                            jobOf(1009), {2, {}});
    const std::string seen = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(contains(failure, "exited with status 1 (lp: No default destination)")) << failure;
    EXPECT_EQ(seen, "lp: No default destination\n");
}
