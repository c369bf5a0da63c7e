#pragma once
// The libcurl side of Http: transfers on one multi handle, moved on without blocking. Internal to net/.

#include <memory>
#include <vector>

#include "platform/net/http.h"

namespace gb {

class CurlTransfers {
public:
    CurlTransfers();
    ~CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    // Starts a transfer of request to url (already resolved and checked to be http or https).
    void start(const HttpRequest& request, const std::string& url, std::shared_ptr<detail::HttpCallState> call);
    // Moves every transfer on and appends those finished, their replies filled in.
    void poll(std::vector<std::shared_ptr<detail::HttpCallState>>& finished);
    size_t count() const;
    void clear();

private:
    struct Transfer;
    void* m_multi;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace gb
