// A game server that refuses, hangs, fails or answers rubbish: no frame waits for it, nothing crashes and no saved
// value changes.

#include <atomic>
#include <cmath>

#include <gmock/gmock.h>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "net/torvo_fixture.h"
#include "platform/content/settings.h"
#include "platform/prefs/prefs.h"

namespace gb {
namespace {

// The ways a host can fail: by not accepting, by not answering in time, by its status, or by a
// body that is broken, of the wrong shape, too deep or too long.
enum class Host { Refuses, Hangs, Fails, Junk, Truncated, WrongTypes, Deep, Huge };

struct FailingHost {
    const char* name;
    Host host;
};

struct TorvoFailingHosts : TorvoFixture {
    // Set by the test and read by the server's thread, to let a hanging answer go.
    std::atomic<bool> released = false;

    TorvoFailingHosts() {
        Prefs::erase_all();
        Settings::overlay(R"({"probe": {"url": ""}})", "test");
    }
    ~TorvoFailingHosts() override {
        // Released before the wait, or quiesce() would sit out a hanging answer. The wait itself
        // is needed because the handler uses this object.
        released = true;
        quiesce();
    }

    void make(Host host) {
        switch (host) {
            // Only the address changes here; port 1 normally has no listener, so the connection is
            // refused.
            case Host::Refuses: Http::set_address(std::string(Torvo::kLocalHost), "http://127.0.0.1:1"); break;
            case Host::Hangs:
                answer = [this](const HttpRequest&) {
                    // 20,000 waits of 1 ms limit the hang to some 20 s or a little more, even if
                    // nobody releases it.
                    for (int i = 0; i < 20'000 && !released; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return HttpReply{.status = 200, .text = "{}"};
                };
                break;
            // The words success, records, data and exist are in the body on purpose, so code that
            // searches the text without minding the status would be caught.
            case Host::Fails: answer = reply(500, R"(<html>success records "data" exist</html>)"); break;
            // The length of 8 is needed because the first byte is zero; without it the string
            // would end up empty.
            case Host::Junk: answer = reply(200, std::string("\x00\xff<<{]]\"", 8)); break;
            case Host::Truncated: answer = reply(200, R"({"records":[{"FbId":"9","UserName":"Ri)"); break;
            case Host::WrongTypes:
                answer = reply(200, R"({"records":[{"FbId":5,"UserName":["x"]},"str",null],"data":"x","Level":{}})");
                break;
            // 1,048,576 open brackets would exhaust the stack of a parser that recurses without a
            // limit.
            case Host::Deep: answer = reply(200, std::string(1 << 20, '[')); break;
            // 1,024 bytes more than the default cap on a reply.
            case Host::Huge: answer = reply(200, std::string(HttpRequest::kDefaultReplyCap + 1024, '[')); break;
        }
    }
    static std::function<HttpReply(const HttpRequest&)> reply(int status, const std::string& text) {
        // The status and text are captured by value, since the handler is called long after this
        // function has returned.
        return [status, text](const HttpRequest&) { return HttpReply{.status = status, .text = text}; };
    }
    // Game time at a steady pace, with a little real time for the loopback server between frames.
    void play(float seconds) {
        // The small subtraction keeps float error from adding a frame: at 60 frames a second 5.2 s
        // is 312 frames, and a quotient just above 312 would otherwise round up to 313.
        const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3f));
        for (int i = 0; i < frames; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
};

TEST_F(TorvoFailingHosts, NoFrameWaitsNothingCrashesAndNoSavedValueChanges) {
    const FailingHost hosts[] = {{"refuses", Host::Refuses},          {"hangs", Host::Hangs},
                                 {"answers 500", Host::Fails},        {"answers junk", Host::Junk},
                                 {"truncated JSON", Host::Truncated}, {"wrong types", Host::WrongTypes},
                                 {"deep brackets", Host::Deep},       {"a huge body", Host::Huge}};
    for (const FailingHost& h : hosts) {
        SCOPED_TRACE(h.name);
        make(h.host);
        // Known values for the rival and the coins, compared again after the replies to show that
        // no bad answer overwrote them.
        Prefs::set_text(KeyData::keyFbIdPvP, "rival-1");
        Prefs::set_text(KeyData::keyUserNamePvp, "Rival");
        Prefs::set_int("coin", 1234);
        auto& game = Object::create("GameManagers").add<GameManagers>();
        frame();
        game.GetRivalRandom();
        int reads_over = 0, writes_answered = 0;
        // Passed as both the success and the failure callback, so it counts a read as over
        // whichever way it ends.
        auto read_over = [&](const HttpReply&) { ++reads_over; };
        auto parse = [&](const std::string&) { ++writes_answered; };
        start(Torvo::GetAllRequest("1001", read_over, read_over));
        start(Torvo::GetLeaderboard(read_over, read_over));
        start(Torvo::GetMeInfor("1001", read_over, read_over));
        start(Torvo::GetInforFriend("1,2,", parse));
        start(Torvo::DeleteSendRequest("1001", "22", parse));
        start(Torvo::PostUserUpdateInfor("1001", 10, "", "", 0));
        start(Torvo::GetLeaderboard());  // no callback: the reply is logged, indented
        play(5.2f);
        // Every read is over by its limit, whatever the host does.
        EXPECT_EQ(reads_over, 3);
        // Only the hanging host gives a certain count here: it has sent no reply yet, so no write
        // can have been answered.
        if (h.host == Host::Hangs) {
            EXPECT_EQ(writes_answered, 0);
        }
        EXPECT_EQ(Prefs::get_text(KeyData::keyFbIdPvP), "rival-1");
        EXPECT_EQ(Prefs::get_text(KeyData::keyUserNamePvp), "Rival");
        EXPECT_EQ(Prefs::get_int("coin"), 1234);
        Object::destroy(game.object());
        // The order matters: the hanging answer is let go, the server is waited for, and only then
        // are the requests reset and the address set back, which the refusing host had changed.
        released = true;
        quiesce();
        Http::reset();
        Http::set_address(std::string(Torvo::kLocalHost), server.address());
        frame();
        // Lowered again only after the wait, so that a later host can hang and no old answer
        // starts waiting anew.
        released = false;
    }
}

}  // namespace
}  // namespace gb
