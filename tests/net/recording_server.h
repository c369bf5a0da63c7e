#pragma once
// A loopback server that writes down each request as the host received it (method, path and query, the headers
// that matter to the maker's hosts, the body) and answers through a host's handler.

#include <mutex>
#include <string>
#include <vector>

#include "platform/net/loopback_server.h"

namespace gb::testing {

class RecordingServer {
public:
    explicit RecordingServer(HttpHandler answer)
        : m_answer(std::move(answer)), m_server([this](const HttpRequest& request) { return record(request); }) {}

    void start() { m_server.start(); }
    std::string address() const { return m_server.address(); }
    httplib::Server& server() { return m_server.server(); }
    // The requests since the last call.
    std::vector<std::string> take() {
        std::lock_guard guard(m_lock);
        return std::exchange(m_requests, {});
    }
    size_t count() {
        std::lock_guard guard(m_lock);
        return m_requests.size();
    }
    // Answers of 400 or more other than 404: the request reached a known operation and was refused.
    int errors() const { return m_errors; }

    static std::string wire_text(const HttpRequest& request) {
        const size_t authority = request.url.find("://");
        const size_t slash = request.url.find('/', authority == std::string::npos ? 0 : authority + 3);
        std::string text = request.method + " " + (slash == std::string::npos ? "/" : request.url.substr(slash)) + "\n";
        for (const char* name : {"Accept", "Content-Type", "Transfer-Encoding", "access-key"})
            if (const auto value = find_header(request.headers, name); !value.empty())
                text += std::string(name) + ": " + std::string(value) + "\n";
        return text + "\n" + request.body;
    }

private:
    HttpReply record(const HttpRequest& request) {
        HttpReply reply = m_answer(request);
        std::lock_guard guard(m_lock);
        m_requests.push_back(wire_text(request));
        if (reply.status >= 400 && reply.status != 404) ++m_errors;
        return reply;
    }

    HttpHandler m_answer;
    LoopbackServer m_server;
    std::mutex m_lock;
    std::vector<std::string> m_requests;
    std::atomic<int> m_errors = 0;
};

}  // namespace gb::testing
