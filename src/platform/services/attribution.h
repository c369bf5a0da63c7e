#pragma once
// The install-attribution service: named events with text values, and advert revenue. It reports nothing back.

#include <string>
#include <utility>
#include <vector>

namespace gb {

// Kept in the order given.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void log_event(const std::string& name, AttributionValues values = {}) = 0;
    // mediation_code tells which mediation sold the impression (the service's own numbering).
    virtual void log_ad_revenue(const std::string& network, int mediation_code, double revenue,
                                const std::string& currency, AttributionValues extra = {}) = 0;
};

}  // namespace gb
