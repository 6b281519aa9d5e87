#pragma once
// The HTTP client: form posts and downloads of text or bytes over curl's multi
// interface. One client serves the process; the running Runtime polls it in its
// Network step, and every reply (success, failure, time-out, progress) is
// delivered there, on the main thread, never inside the call that sent it.
//
// Who owns what: the client owns each exchange until it ends. The caller holds
// an HttpHandle; dropping the handle or calling cancel() ends the exchange
// without a reply. A request may also name an owner: when the owner is gone by
// the time the reply arrives, the reply is dropped. An exchange ends with the
// Runtime that polls it, without a reply; dropAll ends every one.
//
// Diagnostic lines name the address and path only, never the fields or the
// query, since those carry login tokens and password digests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Limits of every exchange; a setting, replaced as a whole.
struct HttpSettings {
    long connectTimeoutMs = 10000;   // reaching the server
    long transferTimeoutMs = 30000;  // the whole exchange, from the start
    // The largest body taken (after decompression). A longer one ends the
    // exchange at that point as a failure with `tooLarge` set; the rest is
    // never read. The default takes a list of 100,000 friend messages (some
    // 18 MB) with room to spare. The request layer decodes a reply within a
    // budget of five bytes held for each byte of this limit (ServiceLoader::
    // HELD_BYTES_PER_REPLY_BYTE), so that a reply of any shape at the default
    // limit holds under 280 MB with its body, which bounds what a hostile
    // server can make the game hold.
    std::size_t maxReplyBytes = std::size_t{32} << 20;
    // Certificate authorities (PEM) trusted for https in place of the
    // system's; empty: the system's. Certificates are always checked.
    std::string trustedCaPem;
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpBody { Text, Bytes };

struct HttpResponse {
    // The exchange completed and the server answered with a 2xx status.
    bool ok = false;
    // The server's HTTP status; 0 when none came.
    long status = 0;
    // Why the exchange failed (no server, a broken connection, a time-out, an
    // HTTP error status); empty when ok.
    std::string error;
    bool timedOut = false;
    // The body passed `maxReplyBytes`: nothing of it is kept.
    bool tooLarge = false;
    // The body: as text, or as bytes for a byte download.
    std::string text;
    std::vector<std::uint8_t> bytes;
};

// Bytes received so far and the expected total (0 when unknown).
using HttpProgress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;

struct HttpOptions {
    // When set, the reply and the progress reports are dropped once it is gone.
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    HttpProgress onProgress;
    // Limits of this exchange alone (a large download), in place of the settings.
    std::optional<HttpSettings> limits;
    // Only https, also for every redirect.
    bool httpsOnly = false;
};

class HttpHandle {
public:
    HttpHandle() = default;
    ~HttpHandle();
    HttpHandle(HttpHandle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    HttpHandle& operator=(HttpHandle&& other) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;

    // Ends the exchange; its reply never comes. Does nothing once it has come.
    void cancel();
    // Whether the exchange is still under way.
    [[nodiscard]] bool pending() const;

private:
    friend class HttpClient;
    explicit HttpHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Options = HttpOptions;

    HttpClient() = delete;

    // POSTs the fields as application/x-www-form-urlencoded, names and values
    // each encoded whole, in the given order.
    [[nodiscard]] static HttpHandle post(const std::string& url, const HttpFields& fields, Callback onDone,
                                         Options options = {});
    // GETs the address; the body comes as text or as bytes.
    [[nodiscard]] static HttpHandle download(const std::string& url, HttpBody body, Callback onDone,
                                             Options options = {});

    [[nodiscard]] static HttpSettings settings();
    static void setSettings(const HttpSettings& settings);

    // The form body of the fields, as post sends it.
    [[nodiscard]] static std::string formEncode(const HttpFields& fields);
    // The address and path of a URL, without credentials, query or fragment:
    // what a diagnostic line may show.
    [[nodiscard]] static std::string displayAddress(const std::string& url);

    // Exchanges under way.
    [[nodiscard]] static std::size_t pendingCount();
    // Ends every exchange under way and every reply not yet delivered, without
    // replies (a restart: nothing sent before it answers after it). Handles
    // kept from before stay valid and report nothing pending.
    static void dropAll();

private:
    friend class HttpHandle;
    static void cancel(std::uint64_t id);
    [[nodiscard]] static bool isPending(std::uint64_t id);
};

}  // namespace engine
