#pragma once
// The stand-in of the store: a "test store, nothing is charged" dialog with buy and cancel, on screen over every
// scene. Every answer comes on a later frame, whatever the time scale. A bought purchase is kept in the save folder
// until the game completes it, and is reported again at each start until then, as a real store does.
//
// The store mode answers without the dialog, for the driver: approve buys, cancel cancels, fail declines the payment.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/store.h"
#include "sandbox/record_file.h"

namespace gb::sandbox {

enum class StoreMode { Ask, Approve, Cancel, Fail };

class TestStore final : public Store, public std::enable_shared_from_this<TestStore> {
public:
    static constexpr const char* kFileName = "test_store.json";
    static constexpr const char* kCurrency = "USD";

    // Prices by store id, in dollars; a declared product without one costs 0.99.
    TestStore(std::filesystem::path file, std::map<std::string, double> prices);

    void initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    bool initialized() const override { return m_ready; }
    std::vector<Product> products() const override;
    void purchase(const std::string& product_id) override;
    void confirm_pending(const std::string& product_id) override;
    bool supports_restore() const override { return false; }
    void restore(std::function<void(bool)> done) override;

    // The dialog's answers, also given by the mode.
    void buy();
    void cancel();
    void decline();
    void set_mode(StoreMode mode);
    // The product whose dialog is up or whose answer is on its way.
    const std::optional<std::string>& asking() const { return m_asking; }

private:
    std::optional<Product> find(const std::string& id) const;
    void answer_by_mode();
    void deliver(const nlohmann::json& record);
    void close_dialog();

    RecordFile m_file;  // {"pending": [{"product", "transaction"}], "count": n}
    std::map<std::string, double> m_prices;
    std::vector<ProductDefinition> m_declared;
    StoreListener m_listener;
    bool m_ready = false;
    StoreMode m_mode = StoreMode::Ask;
    std::optional<std::string> m_asking;
};

// The stand-in of this run, made by install() and kept for the driver's `service store`.
std::shared_ptr<TestStore> test_store();
// Makes the run's stand-in with the prices of the game's product table, its records in the save folder.
std::shared_ptr<TestStore> make_test_store();

}  // namespace gb::sandbox
