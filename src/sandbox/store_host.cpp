/*
 * Plays the store's part: it takes one purchase at a time and reports the result through the
 * listener. Calls go initialize, then purchase, then an answer from the dialog or the mode. buy
 * writes a record to the file and posts deliver, which hands it to the game; the record leaves the
 * file when the game returns Complete or calls confirm_pending. Posted tasks that need the store
 * hold it weakly, so it has to be owned by a shared_ptr, as make_test_store arranges.
 */
#include "sandbox/store_host.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/services/main_thread.h"
#include "platform/system/save_folder.h"
#include "sandbox/store_dialog.h"
#include "shop/id_product.h"

namespace gb::sandbox {

namespace {
constexpr double kDefaultPrice = 0.99;

std::shared_ptr<TestStore>& run_store() {
    static std::shared_ptr<TestStore> store;
    return store;
}

// "$4.99" gives 4.99; nothing for a label without a number.
std::optional<double> dollars(const std::string& label) {
    // In "$4.99" the first digit is at index 1, and from_chars reads 4.99 from there; text after
    // the number is ignored.
    const size_t start = label.find_first_of("0123456789");
    if (start == std::string::npos) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(label.data() + start, label.data() + label.size(), value);
    if (error != std::errc()) return std::nullopt;
    return value;
}

// Gives the list inside the file's records, not a copy, so that changes to it reach the next save.
// A missing entry, or one that is no array, becomes an empty array first.
nlohmann::json& pending(RecordFile& file) {
    nlohmann::json& list = file.records()["pending"];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}
}  // namespace

TestStore::TestStore(std::filesystem::path file, std::map<std::string, double> prices)
    : m_file(std::move(file)), m_prices(std::move(prices)) {}

void TestStore::initialize(std::vector<ProductDefinition> products, StoreListener listener) {
    m_declared = std::move(products);
    m_listener = std::move(listener);
    MainThread::post([self = weak_from_this()] {
        auto store = self.lock();
        if (!store) return;
        // Set before the listener hears of it, so that products and purchase already work when
        // called from the initialized callback.
        store->m_ready = true;
        log::info("store (stand-in): ready, {} products", store->m_declared.size());
        if (store->m_listener.initialized) store->m_listener.initialized();
        // What an earlier run bought and never completed comes again, as a real store reports it.
        for (const nlohmann::json& record : nlohmann::json(pending(store->m_file))) store->deliver(record);
    });
}

std::optional<Product> TestStore::find(const std::string& id) const {
    for (const ProductDefinition& d : m_declared) {
        if (d.id != id) continue;
        auto price = m_prices.find(id);
        const double value = price == m_prices.end() ? kDefaultPrice : price->second;
        return Product{.id = d.id,
                       .type = d.type,
                       .available = true,
                       .localized_price_string = fmt::format("${:.2f}", value),
                       .localized_price = value,
                       .iso_currency_code = kCurrency};
    }
    return std::nullopt;
}

std::vector<Product> TestStore::products() const {
    std::vector<Product> out;
    if (!m_ready) return out;
    for (const ProductDefinition& d : m_declared) out.push_back(*find(d.id));
    return out;
}

void TestStore::purchase(const std::string& product_id) {
    // The listener is copied into the task, so the failure is reported even if the store is gone
    // by then.
    auto fail = [this, product_id](PurchaseFailure reason) {
        MainThread::post([listener = m_listener, product_id, reason] {
            if (listener.purchase_failed) listener.purchase_failed(Product{.id = product_id}, reason);
        });
    };
    if (!m_ready) return fail(PurchaseFailure::PurchasingUnavailable);
    if (!find(product_id)) return fail(PurchaseFailure::ProductUnavailable);
    if (m_asking) return fail(PurchaseFailure::ExistingPurchasePending);
    // Claims the store before the answer is posted, so that a second purchase in between fails
    // with ExistingPurchasePending.
    m_asking = product_id;
    MainThread::post([self = weak_from_this()] {
        if (auto store = self.lock()) store->answer_by_mode();
    });
}

void TestStore::answer_by_mode() {
    // The purchase may have been answered already, since set_mode can run this before the posted
    // call does.
    if (!m_asking) return;
    switch (m_mode) {
        case StoreMode::Approve: return buy();
        case StoreMode::Cancel: return cancel();
        case StoreMode::Fail: return decline();
        case StoreMode::Ask: break;
    }
    std::weak_ptr<TestStore> self = weak_from_this();
    show_store_dialog(*find(*m_asking), {.buy =
                                             [self] {
                                                 if (auto s = self.lock()) s->buy();
                                             },
                                         .cancel =
                                             [self] {
                                                 if (auto s = self.lock()) s->cancel();
                                             }});
}

void TestStore::buy() {
    if (!m_asking) return;
    // The count is saved with the records, so transaction ids go on across runs: test-1, then
    // test-2. This also keeps two purchases of one product apart when deliver looks for its
    // record.
    const int count = m_file.records().value("count", 0) + 1;
    m_file.records()["count"] = count;
    nlohmann::json record = {{"product", *m_asking}, {"transaction", fmt::format("test-{}", count)}};
    // Kept before it is reported, so that a kill from here on reports it again at the next start.
    pending(m_file).push_back(record);
    m_file.save();
    log::info("store (stand-in): {} bought, nothing charged", *m_asking);
    close_dialog();
    MainThread::post([self = weak_from_this(), record] {
        if (auto store = self.lock()) store->deliver(record);
    });
}

void TestStore::cancel() {
    if (!m_asking) return;
    // Copied first, because close_dialog empties m_asking.
    const std::string id = *m_asking;
    close_dialog();
    MainThread::post([listener = m_listener, id] {
        if (listener.purchase_failed) listener.purchase_failed(Product{.id = id}, PurchaseFailure::UserCancelled);
    });
}

void TestStore::decline() {
    if (!m_asking) return;
    const std::string id = *m_asking;
    close_dialog();
    MainThread::post([listener = m_listener, id] {
        if (listener.purchase_failed) listener.purchase_failed(Product{.id = id}, PurchaseFailure::PaymentDeclined);
    });
}

void TestStore::close_dialog() {
    m_asking.reset();
    hide_store_dialog();
}

void TestStore::set_mode(StoreMode mode) {
    m_mode = mode;
    // A dialog already up is answered at once by the new mode; with no purchase open this does
    // nothing.
    if (mode != StoreMode::Ask) answer_by_mode();
}

// The record is removed only when the game answers Complete. After another answer, or with an
// undeclared product or no purchased callback, it stays and comes again at the next start.
// initialize loops over a copy of the list, because the erase here would upset a loop over the
// list itself.
void TestStore::deliver(const nlohmann::json& record) {
    const std::string id = record.value("product", "");
    auto product = find(id);
    if (!product || !m_listener.purchased) return;
    product->transaction_id = record.value("transaction", "");
    if (m_listener.purchased(*product) != PurchaseProcessing::Complete) return;
    nlohmann::json& list = pending(m_file);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it != record) continue;
        list.erase(it);
        m_file.save();
        log::info("store (stand-in): {} completed", id);
        return;
    }
}

// Removes the first record of the product, so two kept purchases of it take two calls.
void TestStore::confirm_pending(const std::string& product_id) {
    nlohmann::json& list = pending(m_file);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->value("product", "") != product_id) continue;
        list.erase(it);
        m_file.save();
        log::info("store (stand-in): {} completed", product_id);
        return;
    }
}

void TestStore::restore(std::function<void(bool)> done) {
    if (done) MainThread::post([done] { done(false); });
}

std::shared_ptr<TestStore> test_store() {
    return run_store();
}

std::shared_ptr<TestStore> make_test_store() {
    std::map<std::string, double> prices;
    // Prices are keyed by idAndroid, so a product has to be declared under that id to get its own.
    // A label without a number adds no entry, and find falls back to 0.99.
    for (const IdProduct& p : LoadProductTable())
        if (auto value = dollars(p.price)) prices[p.idAndroid] = *value;
    run_store() = std::make_shared<TestStore>(SaveFolder::file(TestStore::kFileName), std::move(prices));
    return run_store();
}

}  // namespace gb::sandbox
