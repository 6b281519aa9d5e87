/*
 * Keeps one purchase extension for the run and turns its raw status reports into typed events.
 * Requests go out as named calls on the native context. Answers come back later through the status
 * listener set up in the constructor, which runs parse() on the level and dispatches a
 * TransactionEvent to this object's own listeners.
 */
#include "engine/native/InAppPurchase.h"

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"

namespace engine {

namespace {

std::unique_ptr<InAppPurchase>& instance() {
    static std::unique_ptr<InAppPurchase> i;
    return i;
}

// Only a true bool or a non-zero integer counts as yes; a value of another type, text included,
// reads as no.
bool truthy(const NativeValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* n = std::get_if<std::int64_t>(&v)) return *n != 0;
    return false;
}

// An id may arrive as text or as a number: 1234 and "1234" both give "1234". Other kinds, null
// included, give an empty string, which parse() refuses for the id.
std::string textOf(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number_integer()) return std::to_string(j.get<long long>());
    return {};
}

}  // namespace

InAppPurchase* InAppPurchase::get() {
    if (!instance()) {
        // A failed creation is not remembered, so the next get() tries again.
        auto context = NativeExtension::create(EXT_ID);
        if (!context) return nullptr;
        instance() = std::make_unique<InAppPurchase>(std::move(context));
    }
    return instance().get();
}

void InAppPurchase::reset() { instance().reset(); }

InAppPurchase::InAppPurchase(std::shared_ptr<NativeExtension> context) : _context(std::move(context)) {
    _status = _context->addEventListener(StatusEvent::STATUS, [this](Event& e) {
        const auto* status = dynamic_cast<const StatusEvent*>(&e);
        if (!status) return;
        const char* type = nullptr;
        if (status->code() == TransactionEvent::PURCHASE_COMPLETED) type = TransactionEvent::PURCHASE_COMPLETED;
        if (status->code() == TransactionEvent::PURCHASE_FAILED) type = TransactionEvent::PURCHASE_FAILED;
        if (!type) return;
        auto tx = parse(status->level());
        if (!tx) {
            trace("the App Store reported a purchase that is no transaction; it is ignored");
            return;
        }
        TransactionEvent event(type, std::move(*tx));
        dispatchEvent(event);
    });
}

InAppPurchase::~InAppPurchase() {
    // The listener captures this object, so it is taken off before the context is disposed and the
    // members go.
    _context->removeEventListener(_status);
    _context->dispose();
}

bool InAppPurchase::isSupported() const { return truthy(_context->call("isSupported")); }
bool InAppPurchase::canMakePayments() const { return truthy(_context->call("canMakePayments")); }
void InAppPurchase::init() { _context->call("init"); }
void InAppPurchase::purchase(const std::string& productId) { _context->call("purchase", {productId}); }
void InAppPurchase::finishTransaction(const std::string& transactionId) {
    _context->call("finishTransaction", {transactionId});
}

std::optional<Transaction> InAppPurchase::parse(const std::string& level) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in none.
    const auto j = nlohmann::json::parse(level, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Transaction tx;
    tx.id = textOf(j.value("id", nlohmann::json()));
    if (tx.id.empty()) return std::nullopt;
    tx.productId = textOf(j.value("productId", nlohmann::json()));
    if (const auto q = j.value("productQuantity", nlohmann::json()); q.is_number_integer())
        tx.productQuantity = q.get<int>();
    tx.state = textOf(j.value("state", nlohmann::json()));
    tx.date = textOf(j.value("date", nlohmann::json()));
    // A missing or null receipt leaves the list empty. One bad element, such as -1 or 256, refuses
    // the whole transaction, so a receipt is never passed on in part.
    if (const auto r = j.value("receipt", nlohmann::json()); !r.is_null()) {
        if (!r.is_array()) return std::nullopt;
        tx.receipt.reserve(r.size());
        for (const auto& b : r) {
            if (!b.is_number_unsigned() || b.get<unsigned>() > 255) return std::nullopt;
            tx.receipt.push_back(static_cast<std::uint8_t>(b.get<unsigned>()));
        }
    }
    return tx;
}

}  // namespace engine
