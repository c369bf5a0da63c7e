/*
 * Runs HTTP requests as libcurl easy handles on one multi handle, without blocking the caller.
 * start wraps a request in a Transfer, which owns the easy handle, the header list, the body and
 * the reply, and adds it to the multi handle. During poll, curl calls the Transfer's static
 * callbacks to send the body and gather the reply. poll then closes the ended transfers, moves
 * their replies into the shared call states and destroys them. An easy handle leaves the multi
 * handle before its Transfer is destroyed.
 */
#include "platform/net/curl_transfers.h"

#include <algorithm>
#include <cstring>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/base/log.h"

namespace gb {

namespace {
constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

CURLM* multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

void init_curl_once() {
    // The static's initializer runs once per process, however many CurlTransfers are made, and
    // comes before the first curl_multi_init.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}
}  // namespace

// Curl keeps raw pointers to this object and its error buffer, so it must not change address
// during a transfer; m_transfers holds it by unique_ptr for that reason.
struct CurlTransfers::Transfer {
    CURL* easy = curl_easy_init();
    curl_slist* header_list = nullptr;
    std::shared_ptr<detail::HttpCallState> call;
    std::string body;
    size_t sent = 0;
    size_t cap = 0;
    bool over_cap = false;
    bool finished = false;  // and out of the multi handle
    HttpReply reply;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(header_list);
        curl_easy_cleanup(easy);
    }

    // Hands curl the next piece of the body. With a 16384-byte buffer, a 20000-byte body goes out
    // as 16384, then 3616; the next call returns 0, which tells curl the body has ended.
    static size_t read_body(char* buffer, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = std::min(size * count, t.body.size() - t.sent);
        std::copy_n(t.body.data() + t.sent, n, buffer);
        t.sent += n;
        return n;
    }

    static size_t write_reply(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Checked before appending, so the stored text stays within cap. With a cap of 100 and 90
        // bytes held, a piece of 20 is refused whole.
        if (t.reply.text.size() + n > t.cap) {
            t.over_cap = true;
            return 0;  // curl ends the transfer with a write error
        }
        t.reply.text.append(data, n);
        return n;
    }

    static size_t read_header(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        std::string_view line(data, n);
        // Each response of a redirect chain starts afresh; only the last one counts.
        if (line.starts_with("HTTP/")) t.reply.headers.clear();
        // The status line and the blank line that ends the headers usually have no colon and are
        // passed over. They must still report n bytes taken, as any other count makes curl abort
        // the transfer.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return n;
        auto trim = [](std::string_view s) {
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
            while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
            return std::string(s);
        };
        t.reply.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        return n;
    }

    void add_header(const std::string& line) { header_list = curl_slist_append(header_list, line.c_str()); }

    void set_up(const HttpRequest& request, const std::string& url) {
        reply.url = url;
        body = request.body;
        cap = request.max_reply_bytes;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Lets poll get from curl's easy handle back to this Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Stops a reply early when its announced length exceeds the cap; write_reply catches one
        // that announces no length.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
        // Seconds to milliseconds: 2.5 becomes 2500. Without a positive timeout the option is left
        // unset, and curl sets no limit on the whole transfer.
        if (request.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write_reply);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::read_header);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // Must come before CURLOPT_HTTPHEADER is set, since it may add a header to the list. Curl
        // does not copy that list, so it is freed in the destructor.
        set_method(request);
        for (const auto& [name, value] : request.headers)
            add_header(value.empty() ? name + ";"
                                     : fmt::format("{}: {}", name, value));  // "Name;" sends an empty value
        add_header("Expect:");                                               // no 100-continue round trip before a body
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_list);
    }

    void set_method(const HttpRequest& request) {
        const std::string& method = request.method;
        const bool has_body = !request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH";
        // Any request with a body is set up as a POST so that curl reads it through read_body;
        // another verb, such as PUT, then replaces the name. POST, PUT and PATCH come this way
        // even with an empty body.
        if (has_body) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::read_body);
            curl_easy_setopt(easy, CURLOPT_READDATA, this);
            if (request.chunked) {
                add_header("Transfer-Encoding: chunked");
            } else {
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            }
            if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        } else if (method == "HEAD") {
            // Tells curl not to wait for a body, which a HEAD reply lacks even if it states a
            // length.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
    }

    // Turns curl's result into the reply's status and error fields. The status is read first, so a
    // transfer that breaks off after its headers keeps its status beside network_error.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (result == CURLE_OK) return;
        reply.network_error = true;
        // write_reply's refusal reaches here as a plain write error, so over_cap is what tells it
        // from other failures. The partial text is dropped.
        if (over_cap || result == CURLE_FILESIZE_EXCEEDED) {
            reply.error = "reply larger than " + std::to_string(cap) + " bytes";
            reply.text.clear();
        } else {
            reply.error = error[0] ? error : curl_easy_strerror(result);
        }
    }
};

CurlTransfers::CurlTransfers() {
    init_curl_once();
    m_multi = curl_multi_init();
}

CurlTransfers::~CurlTransfers() {
    clear();
    curl_multi_cleanup(multi(m_multi));
}

void CurlTransfers::start(const HttpRequest& request, const std::string& url,
                          std::shared_ptr<detail::HttpCallState> call) {
    auto transfer = std::make_unique<Transfer>();
    transfer->call = std::move(call);
    transfer->set_up(request, url);
    // On failure the transfer is still stored, already marked finished, so the error is delivered
    // by a later poll like any other reply.
    if (const CURLMcode code = curl_multi_add_handle(multi(m_multi), transfer->easy); code != CURLM_OK) {
        log::error("http: cannot start {}: {}", loggable_url(url), curl_multi_strerror(code));
        transfer->reply.network_error = true;
        transfer->reply.error = curl_multi_strerror(code);
        transfer->finished = true;
    }
    m_transfers.push_back(std::move(transfer));
}

void CurlTransfers::poll(std::vector<std::shared_ptr<detail::HttpCallState>>& finished) {
    if (m_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(multi(m_multi), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi(m_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before the handle is removed, because removal invalidates the
        // message.
        transfer->finish(message->data.result);
        curl_multi_remove_handle(multi(m_multi), transfer->easy);
        transfer->finished = true;
    }
    // Finished replies are handed over in the order their requests were started, not the order
    // they ended.
    std::erase_if(m_transfers, [&](std::unique_ptr<Transfer>& t) {
        if (!t->finished) return false;
        t->call->reply = std::move(t->reply);
        finished.push_back(t->call);
        return true;
    });
}

size_t CurlTransfers::count() const {
    return m_transfers.size();
}

// Drops transfers without touching their call states, which stay not done. Finished ones are
// skipped because they are not in the multi handle.
void CurlTransfers::clear() {
    for (auto& t : m_transfers)
        if (!t->finished) curl_multi_remove_handle(multi(m_multi), t->easy);
    m_transfers.clear();
}

}  // namespace gb
