#pragma once
// The App Store's in-app-purchase extension: whether it is supported and the
// device allows payments, its start, the purchase of a product id, the finish
// of a transaction, and the notifications of completed and failed purchases.
//
// It is a native extension (EXT_ID); the desktop has none, so there it is not
// supported. The extension reports a purchase as a status whose code names the
// notification and whose level is the transaction as a JSON object: `id`,
// `productId`, `productQuantity`, `state`, `date` and, once completed,
// `receipt` as a list of byte values. A level that is not such an object is
// dropped with a trace line (never its content: receipts are secrets).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/native/NativeExtension.h"

namespace engine {

struct Transaction {
    std::string id;
    std::string productId;
    int productQuantity = 0;
    std::string state;
    std::string date;
    std::vector<std::uint8_t> receipt;  // empty until completed
};

class TransactionEvent : public Event {
public:
    static constexpr const char* PURCHASE_COMPLETED = "purchaseCompleted";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";

    TransactionEvent(const char* type, Transaction transaction) : Event(type), _tx(std::move(transaction)) {}
    [[nodiscard]] const Transaction& transaction() const { return _tx; }

private:
    Transaction _tx;
};

class InAppPurchase : public EventDispatcher {
public:
    static inline const std::string EXT_ID = "com.varnholt.InAppPurchase";

    // The extension for the run, made on first use; null where it is not supported.
    [[nodiscard]] static InAppPurchase* get();
    // Forgets it (disposing the context): tests.
    static void reset();

    explicit InAppPurchase(std::shared_ptr<NativeExtension> context);
    ~InAppPurchase() override;
    InAppPurchase(const InAppPurchase&) = delete;
    InAppPurchase& operator=(const InAppPurchase&) = delete;

    [[nodiscard]] bool isSupported() const;
    [[nodiscard]] bool canMakePayments() const;
    void init();
    void purchase(const std::string& productId);
    void finishTransaction(const std::string& transactionId);

    // The transaction of a status level; none when it is not one.
    [[nodiscard]] static std::optional<Transaction> parse(const std::string& level);

private:
    std::shared_ptr<NativeExtension> _context;
    ListenerHandle _status;
};

}  // namespace engine
