#pragma once
// A real HTTP server on 127.0.0.1 for the tests, answering through the same kind of handler that serves a host
// in-process. Routes added on server() before start() win over the handler.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

#include "platform/net/http.h"

namespace gb::testing {

class LoopbackServer {
public:
    explicit LoopbackServer(HttpHandler handler = {}) : m_handler(std::move(handler)) {
        m_server.set_keep_alive_max_count(1);  // so that stopping does not wait for idle connections
    }
    ~LoopbackServer() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    httplib::Server& server() { return m_server; }

    void start() {
        if (m_handler) {
            auto any = [this](const httplib::Request& in, httplib::Response& out) { answer(in, out); };
            m_server.Get(".*", any);
            m_server.Post(".*", any);
            m_server.Put(".*", any);
            m_server.Delete(".*", any);
        }
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int port() const { return m_port; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int hits() const { return m_hits; }

private:
    void answer(const httplib::Request& in, httplib::Response& out) {
        ++m_hits;
        HttpRequest request{.method = in.method, .url = address() + in.target, .body = in.body};
        for (const auto& [name, value] : in.headers) request.headers.emplace_back(name, value);
        request.chunked = in.get_header_value("Transfer-Encoding") == "chunked";
        HttpReply reply = m_handler(request);
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        const std::string type(reply.header("Content-Type"));
        out.set_content(reply.text, type.empty() ? "text/plain" : type.c_str());
    }

    HttpHandler m_handler;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<int> m_hits = 0;
};

}  // namespace gb::testing
