// Several processes on one save folder: a second copy of the game, and a copy killed at random moments.

#include <filesystem>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/loop.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/store.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~Pipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void send() const { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
    void receive() const {
        char byte;
        EXPECT_EQ(::read(fds[0], &byte, 1), 1);
    }
};

struct PrefsProcesses : EngineFixture {
    testing::ScratchFolder folder;
    std::filesystem::path file = folder / "prefs.db";

    static int exit_status(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(PrefsProcesses, ASecondCopyWorksInMemoryAndCannotTouchTheFile) {
    Pipe ready, done;
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        {
            PrefsStore store(file);
            store.set("coin", 50);
            store.write();
            ready.send();
            done.receive();
            store.set("heart", 5);
        }
        ::_exit(0);
    }
    ready.receive();
    {
        PrefsStore second(file);
        EXPECT_TRUE(second.in_memory_only());
        EXPECT_THAT(logged(), Contains(HasSubstr("in use by another copy")));
        ASSERT_TRUE(second.get("coin"));
        EXPECT_EQ(*second.get("coin"), PrefValue(50));
        second.set("coin", 999999);
        second.erase_all();
        EXPECT_TRUE(second.write());
    }
    done.send();
    EXPECT_EQ(exit_status(first), 0);

    PrefsStore after(file);
    EXPECT_FALSE(after.in_memory_only());
    ASSERT_TRUE(after.get("coin") && after.get("heart"));
    EXPECT_EQ(*after.get("coin"), PrefValue(50));
    EXPECT_EQ(*after.get("heart"), PrefValue(5));
}

// Writes frame after frame until killed: every key of frame n holds n, the float n / 2, the text "n", and "odd"
// exists in odd frames only. A byte goes to `written` once the first frame is on disk.
[[noreturn]] void write_frames(const std::filesystem::path& file, int written) {
    Prefs::open(file);
    for (int n = Prefs::get_int("k0") + 1;; ++n) {
        for (int k = 0; k < 8; ++k) Prefs::set_int("k" + std::to_string(k), n);
        Prefs::set_float("half", static_cast<float>(n) / 2);
        Prefs::set_text("text", std::to_string(n));
        if (n % 2) {
            Prefs::set_int("odd", n);
        } else {
            Prefs::erase("odd");
        }
        Prefs::flush();
        Loop::frame(1.0f / 60);
        if (written >= 0) {
            [[maybe_unused]] const auto sent = ::write(written, "x", 1);
            written = -1;
        }
    }
}

// The frame whose writes the store holds, or -1 when they are not all of one frame.
int whole_frame(const PrefsStore& store) {
    const PrefValue* first = store.get("k0");
    if (!first) return store.size() == 0 ? 0 : -1;
    const int n = std::get<int32_t>(*first);
    for (int k = 1; k < 8; ++k)
        if (!store.get("k" + std::to_string(k)) || *store.get("k" + std::to_string(k)) != PrefValue(n)) return -1;
    if (!store.get("half") || *store.get("half") != PrefValue(static_cast<float>(n) / 2)) return -1;
    if (!store.get("text") || *store.get("text") != PrefValue(std::to_string(n))) return -1;
    const bool odd_present = store.get("odd") != nullptr;
    if (odd_present != (n % 2 == 1) || (odd_present && *store.get("odd") != PrefValue(n))) return -1;
    const size_t keys = n % 2 ? 11 : 10;
    return store.size() == keys ? n : -1;
}

TEST_F(PrefsProcesses, AWriterKilledAtRandomMomentsLeavesWholeFrames) {
    constexpr int kKills = 40;
    std::mt19937 random(20250310);
    std::uniform_int_distribution<int> delay_us(0, 45'000);
    int last = 0;
    int advanced = 0;
    bool had_copy = false;
    for (int kill = 0; kill < kKills; ++kill) {
        // Odd kills count from the start, so that some land while the store opens; even ones from the first frame
        // on disk, so that half of them land among the writes however slowly a loaded machine opens the store.
        Pipe written;
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) write_frames(file, written.fds[1]);
        ::close(written.fds[1]);  // a writer that dies first then ends the wait
        written.fds[1] = -1;
        if (kill % 2 == 0) written.receive();
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(writer, SIGKILL);
        const int status = exit_status(writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;

        // The last good copy, written as the writer started, is whole too, and holds no frame the save does not;
        // once there, it is never gone.
        int in_copy = 0;
        const bool has_copy = std::filesystem::exists(PrefsStore::last_good_copy(file));
        ASSERT_TRUE(has_copy || !had_copy) << "after kill " << kill;
        had_copy = has_copy;
        if (has_copy) {
            std::filesystem::remove_all(folder / "copy");
            std::filesystem::create_directory(folder / "copy");
            std::filesystem::copy_file(PrefsStore::last_good_copy(file), folder / "copy" / "prefs.db");
            PrefsStore copied(folder / "copy" / "prefs.db");
            ASSERT_FALSE(copied.in_memory_only());
            in_copy = whole_frame(copied);
            ASSERT_GE(in_copy, 0) << "after kill " << kill;
        }

        PrefsStore reopened(file);
        ASSERT_FALSE(reopened.in_memory_only());
        const int frame = whole_frame(reopened);
        ASSERT_GE(frame, last) << "after kill " << kill;
        ASSERT_LE(in_copy, frame) << "after kill " << kill;
        advanced += frame > last;
        last = frame;
    }
    EXPECT_THAT(logged(), ::testing::Not(Contains(HasSubstr("damaged"))));
    // Every kill after a flushed frame finds it in the file; the test means nothing if none were written.
    EXPECT_GE(advanced, kKills / 2) << "frames written: " << last;
}

}  // namespace
}  // namespace gb
