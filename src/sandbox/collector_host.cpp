/*
 * Answers log records in-process in place of a collector host and stores the accepted ones in a
 * file. ServeCollectorHost registers AnswerCollector as the handler, which checks a request step
 * by step and hands a good record to keep. No state is held in memory between requests: the file
 * is read and rewritten for each record.
 */
#include "sandbox/collector_host.h"

#include <deque>
#include <fstream>

#include <nlohmann/json.hpp>

#include "net/net_transport.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/system/save_folder.h"
#include "sandbox/hosts.h"
#include "sandbox/request_parts.h"

namespace gb::sandbox {

namespace {
constexpr const char* kRecordsFile = "collector_records.jsonl";
constexpr size_t kKeptRecords = 200;
constexpr size_t kLargestRecord = 16u << 10;

std::string query_value(std::string_view url, std::string_view name) {
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return {};
    std::string_view rest = url.substr(query + 1);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        // The = must follow the name directly, so apikey does not match apikey2=x. The first match
        // wins, and its value is returned without percent-decoding.
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return {};
}

HttpReply answer(int status, std::string text) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .text = std::move(text)};
}

// The last records, one JSON line each, oldest first.
void keep(const nlohmann::json& record) {
    const auto file = SaveFolder::file(kRecordsFile);
    std::deque<std::string> lines;
    if (std::ifstream in(file); in)
        for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    // dump escapes line breaks inside strings, so a record stays on one line. With 200 lines
    // stored, the next record pushes out the oldest.
    lines.push_back(record.dump());
    while (lines.size() > kKeptRecords) lines.pop_front();
    std::ofstream out(file, std::ios::trunc);
    for (const auto& line : lines) out << line << '\n';
    // A file that cannot be opened costs only this warning; the sender still gets status 200.
    if (!out) log::warn("collector stand-in: cannot write {}", file.string());
}
}  // namespace

HttpReply AnswerCollector(const HttpRequest& request) {
    if (request.method != "POST" || path_of(request.url) != "/") return answer(404, R"({"error":"not found"})");
    if (query_value(request.url, "apikey") != Settings::text("log_collector.api_key"))
        return answer(401, R"({"error":"unknown api key"})");
    // Checked before parsing, so an oversized body is never parsed. Exactly 16384 bytes still
    // pass.
    if (request.body.size() > kLargestRecord) return answer(413, R"({"error":"record too large"})");
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so ends in the 400 below.
    const auto record = nlohmann::json::parse(request.body, nullptr, false);
    if (!record.is_object() || !record.contains("clientTime")) return answer(400, R"({"error":"not a record"})");
    keep(record);
    return answer(200, R"({"status":"ok"})");
}

void ServeCollectorHost() {
    if (!Settings::text("log_collector.host").empty()) return;
    serve(std::string(NetTransport::kCollectorLocalHost), &AnswerCollector);  // through the network modes
}

}  // namespace gb::sandbox
