#pragma once
// The game-server client against a real server on loopback: requests go through libcurl and the server writes down
// what arrived. A host component runs the tasks.

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "net/torvo.h"
#include "platform/content/settings.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/net/loopback_server.h"
#include "platform/testing/engine_fixture.h"

namespace gb {

struct TaskHost : Component {};

struct TorvoFixture : EngineFixture {
    // What arrived, as one text: request line, our two headers when present, a blank line, the body.
    std::vector<std::string> arrived;
    std::mutex arriving;
    std::function<HttpReply(const HttpRequest&)> answer = [](const HttpRequest&) {
        return HttpReply{.status = 200, .text = R"({"code":200,"msg":"success"})"};
    };
    std::atomic<int> answering = 0;
    testing::LoopbackServer server{[this](const HttpRequest& request) {
        std::string text = request.method + " " + request.url.substr(server.address().size()) + "\n";
        for (const char* name : {"Content-Type", "Accept"})
            if (auto value = find_header(request.headers, name); !value.empty())
                text += std::string(name) + ": " + std::string(value) + "\n";
        text += "\n" + request.body;
        {
            const std::scoped_lock lock(arriving);
            arrived.push_back(std::move(text));
        }
        ++answering;
        HttpReply reply = answer(request);
        --answering;
        return reply;
    }};
    TaskHost* host = nullptr;

    TorvoFixture() {
        Http::reset();
        Settings::overlay(R"({"game_server": {"host": ""}, "load_test": {"urlTest": ""}})", "test");
        server.start();
        Http::set_address(std::string(Torvo::kLocalHost), server.address());
        host = &Object::create("host").add<TaskHost>();
    }
    ~TorvoFixture() override { Http::reset(); }

    void start(Routine task) { host->start_routine(std::move(task)); }

    // Frames, with real time between them, until nothing is under way (at most 10 s).
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        frame();
        while (Http::pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        frame();
        frame();
    }
    // Waits until the server is inside no answer, so that answer can be replaced.
    void quiesce() {
        while (answering > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    size_t arrived_count() {
        const std::scoped_lock lock(arriving);
        return arrived.size();
    }
    std::vector<std::string> take_arrived() {
        const std::scoped_lock lock(arriving);
        return std::exchange(arrived, {});
    }
    bool logged_text(std::string_view text) const {
        for (const auto& line : logged())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace gb
