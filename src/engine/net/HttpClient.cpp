/*
 * Runs HTTP exchanges on curl's multi interface, driven by the Runtime's Network step without
 * blocking it. start() puts a transfer into the active map; poll() lets curl work, reports
 * progress, moves ended transfers to the ready list and delivers their replies. Callbacks run only
 * after curl has returned, from lists built so that a handler may cancel, drop or start exchanges.
 * The lists, the settings and the curl handle share one static state, and a caller's HttpHandle
 * refers to a transfer by id alone.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

// One exchange with all that curl writes into while it runs. Curl keeps raw pointers to this
// object and to errorText, so it lives behind a unique_ptr and is never copied: moving the pointer
// between lists leaves the address as it was.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpBody kind = HttpBody::Text;
    std::string received;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpClient::Callback onDone;
    HttpClient::Options options;
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
    std::uint64_t reportedLoaded = 0;
    std::uint64_t reportedTotal = 0;
    HttpResponse response;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { release(); }

    // The easy handle goes first because it still refers to the header list. Nulling both makes a
    // second call harmless, as when the destructor runs after detach().
    void release() {
        if (easy) curl_easy_cleanup(easy);
        easy = nullptr;
        if (headers) curl_slist_free_all(headers);
        headers = nullptr;
    }

    // An expired weak pointer alone cannot tell "no owner was given" from "the owner has died";
    // hasOwner makes the difference.
    [[nodiscard]] bool ownerGone() const { return options.hasOwner && options.owner.expired(); }
};

using TransferPtr = std::unique_ptr<Transfer>;

// False once the client's state is gone at exit, when handles kept in other
// static objects may still be destroyed.
bool g_stateAlive = false;

struct ClientState {
    CURLM* multi = nullptr;
    std::map<std::uint64_t, TransferPtr> active;  // inside curl
    std::vector<TransferPtr> ready;               // ended, reply not yet delivered
    std::vector<TransferPtr> delivering;          // the pass under way
    std::uint64_t nextId = 0;
    std::weak_ptr<int> runtimeToken;  // expires with the Runtime that polls us
    HttpSettings settings;

    ClientState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        g_stateAlive = true;
    }
    ~ClientState() {
        // Cleared before anything is destroyed: a callback dying in dropAll() may take an
        // HttpHandle with it, whose cancel() then returns without touching the lists.
        g_stateAlive = false;
        dropAll();
        if (multi) curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    ClientState(const ClientState&) = delete;
    ClientState& operator=(const ClientState&) = delete;

    void detach(Transfer& t) {
        // An easy handle has to leave the multi handle before it is cleaned up, which release()
        // does next.
        if (t.easy && multi) curl_multi_remove_handle(multi, t.easy);
        t.release();
    }
    // Transfers are taken out of the lists before they are destroyed: a reply
    // callback going away may end a loader whose handle cancels in turn. The
    // replies of a delivery pass under way (a reply's handler may drop all)
    // lose their callbacks, so the pass skips them, and the pass ends them.
    void dropAll() {
        auto gone = std::move(active);
        auto gone2 = std::move(ready);
        active.clear();
        ready.clear();
        // Kept until the function returns. By then each transfer of the pass has lost its
        // callback, so a cancel coming from a callback's destructor finds nothing left to do.
        std::vector<HttpClient::Callback> callbacks;
        for (auto& t : delivering) callbacks.push_back(std::exchange(t->onDone, nullptr));
        for (auto& [id, t] : gone) detach(*t);
    }
};

ClientState& state() {
    static ClientState s;
    return s;
}

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // received never grows past maxBytes, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, a piece of 20 is refused whole, while one of 10 still fits.
    if (n > t->maxBytes - t->received.size()) {
        // Taking less than was given makes curl end the exchange here.
        t->tooLarge = true;
        return 0;
    }
    t->received.append(data, n);
    return n;
}

int onTransferInfo(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // Curl gives 0 while the length is unknown, so a total of 0 means "not known", not "empty".
    t->total = dltotal > 0 ? static_cast<std::uint64_t>(dltotal) : 0;
    t->loaded = dlnow > 0 ? static_cast<std::uint64_t>(dlnow) : 0;
    return 0;  // progress is reported after curl returns, never from inside it
}

// Turns curl's result into the response. It has to run before detach(), since it reads the status
// from the easy handle.
void finish(Transfer& t, CURLcode result) {
    auto& r = t.response;
    // Either the running count in onWrite() or curl's own check of the announced length can find
    // the reply too large. The part received is thrown away, so the caller gets no cut-off body.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.ok = false;
        r.tooLarge = true;
        r.error = "the reply is larger than " + std::to_string(t.maxBytes) + " bytes";
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        t.received.clear();
        t.received.shrink_to_fit();
        return;
    }
    if (result == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        // Curl counts any completed exchange as a success, so the status decides here: 204 is ok,
        // while 404 is not, though its body is still passed on.
        r.ok = r.status >= 200 && r.status < 300;
        if (!r.ok) r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = false;
        r.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the code is used.
        r.error = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
    }
    if (t.kind == HttpBody::Bytes)
        r.bytes.assign(t.received.begin(), t.received.end());
    else
        r.text = std::move(t.received);
    t.received.clear();
}

void reportProgress() {
    auto& s = state();
    // The ids are collected first because a progress callback may cancel or start exchanges, which
    // would change the map under the loop.
    std::vector<std::uint64_t> changed;
    for (auto& [id, t] : s.active)
        if (t->options.onProgress && (t->loaded != t->reportedLoaded || t->total != t->reportedTotal))
            changed.push_back(id);
    for (auto id : changed) {
        auto it = s.active.find(id);  // an earlier report may have cancelled it
        if (it == s.active.end()) continue;
        Transfer& t = *it->second;
        t.reportedLoaded = t.loaded;
        t.reportedTotal = t.total;
        if (t.ownerGone()) continue;
        // A copy, because the callback may cancel its own exchange and so destroy the Transfer
        // that holds the original.
        auto progress = t.options.onProgress;
        Runtime::instance().guard("http progress", [&] { progress(t.reportedLoaded, t.reportedTotal); });
    }
}

void deliver() {
    auto& s = state();
    if (s.ready.empty()) return;
    // The pass works on a list of its own, so an exchange that fails to start inside a reply
    // handler goes to ready and waits for the next poll.
    s.delivering = std::move(s.ready);
    s.ready.clear();
    // One at a time, so that a reply may cancel a later one of the same pass.
    for (std::size_t i = 0; i < s.delivering.size(); ++i) {
        Transfer& t = *s.delivering[i];
        // Taken out before the call, so the exchange no longer counts as pending while its own
        // handler runs, and a cancel from there has no effect.
        auto onDone = std::exchange(t.onDone, nullptr);
        if (!onDone || t.ownerGone()) continue;
        Runtime::instance().guard("http reply", [&] { onDone(t.response); });
    }
    // The member is emptied before the transfers are destroyed, so that code run by their
    // destructors sees no half-destroyed list.
    auto done = std::move(s.delivering);
    s.delivering.clear();
}

void poll() {
    auto& s = state();
    if (!s.multi) return;
    if (!s.active.empty()) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        reportProgress();
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            // The pointer that start() stored with CURLOPT_PRIVATE leads from curl's handle back
            // to the transfer.
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            if (!raw) continue;
            auto it = s.active.find(raw->id);
            if (it == s.active.end()) continue;
            TransferPtr t = std::move(it->second);
            s.active.erase(it);
            // The order matters: the message belongs to curl and does not survive the removal of
            // its handle, so the result is read before detach().
            finish(*t, msg->data.result);
            s.detach(*t);
            s.ready.push_back(std::move(t));
        }
    }
    // Runs even with nothing active, because failures queued by start() wait in ready.
    deliver();
}

// Binds the client to the running Runtime's Network step, once per Runtime.
// Exchanges left over from an earlier Runtime are dropped without replies.
void attach() {
    auto& s = state();
    // The Runtime's phase handler holds the token, so it expires when that handler is destroyed.
    // While it lives, poll() is already bound and must not be added twice.
    if (!s.runtimeToken.expired()) return;
    s.dropAll();
    auto token = std::make_shared<int>(0);
    Runtime::instance().addPhaseHandler(FramePhase::Network, [token](double) { poll(); });
    Runtime::instance().setNetworkBusy([] { return HttpClient::pendingCount() > 0; });
    s.runtimeToken = token;
}

// Exchanges whose Runtime has ended are never polled again: they are dropped
// before anything asks what is under way.
void dropUnpolled() {
    auto& s = state();
    // The lists are checked so that the usual idle case does no work.
    if (s.runtimeToken.expired() && (!s.active.empty() || !s.ready.empty())) s.dropAll();
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first: a space, 0x20, becomes "%20". Bytes beyond ASCII are
            // encoded one by one.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Starts an exchange, or queues its failure for the next poll.
std::uint64_t start(TransferPtr t, const std::string& url, const std::string* postBody) {
    auto& s = state();
    attach();
    t->id = ++s.nextId;
    // Copied because t is moved away below, both on failure and on success.
    const auto id = t->id;
    auto fail = [&](const std::string& why) {
        // The reply keeps its callback and waits in ready, so the caller holds the handle before
        // the handler hears of the failure.
        t->response.error = why;
        t->release();
        s.ready.push_back(std::move(t));
    };

    t->easy = curl_easy_init();
    if (!t->easy || !s.multi) {
        fail("cannot start an HTTP exchange");
        return id;
    }
    CURL* e = t->easy;
    // An exchange's own limits replace the shared settings as a whole; they are not merged field
    // by field.
    const auto& limits = t->options.limits ? *t->options.limits : s.settings;
    const char* protocols = t->options.httpsOnly ? "https" : "http,https";
    // The redirect option repeats the protocols, so an https-only exchange cannot be redirected to
    // plain http.
    bool okOpts = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols) == CURLE_OK;
    if (!okOpts) {
        fail("unsupported address");
        return id;
    }
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Keeps curl from using signals for its timeouts, which would reach the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.transferTimeoutMs);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (!limits.trustedCaPem.empty()) {
        // CURL_BLOB_COPY makes curl keep its own copy, so the settings may change while the
        // exchange runs.
        curl_blob authorities{const_cast<char*>(limits.trustedCaPem.data()), limits.trustedCaPem.size(),
                              CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &authorities);
    }
    // A length announced above the cap is refused before any of the body comes.
    t->maxBytes = limits.maxReplyBytes;
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
    if (postBody) {
        // No "Expect: 100-continue" round trip for longer forms.
        t->headers = curl_slist_append(nullptr, "Expect:");
        t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes. The copy is
        // needed because the body is a local of post().
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Only downloads follow redirects, five at most. A form answered with 302 ends there, with
        // ok false and status 302.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    }
    if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
        fail("cannot start an HTTP exchange");
        return id;
    }
    // The map takes over ownership; the pointers given to curl stay valid because the object
    // itself does not move.
    s.active.emplace(id, std::move(t));
    return id;
}

}  // namespace

HttpHandle::~HttpHandle() { cancel(); }

HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
    if (this != &other) {
        // A handle owns its exchange, so assigning a new one cancels the exchange it held before.
        cancel();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void HttpHandle::cancel() {
    // The id is zeroed before the call, so a second cancel(), or one made from inside this one,
    // does nothing.
    if (_id) HttpClient::cancel(std::exchange(_id, 0));
}

bool HttpHandle::pending() const { return _id && HttpClient::isPending(_id); }

HttpHandle HttpClient::post(const std::string& url, const HttpFields& fields, Callback onDone, Options options) {
    auto t = std::make_unique<Transfer>();
    t->kind = HttpBody::Text;
    t->onDone = std::move(onDone);
    t->options = std::move(options);
    const std::string body = formEncode(fields);
    return HttpHandle(start(std::move(t), url, &body));
}

HttpHandle HttpClient::download(const std::string& url, HttpBody body, Callback onDone, Options options) {
    auto t = std::make_unique<Transfer>();
    t->kind = body;
    t->onDone = std::move(onDone);
    t->options = std::move(options);
    return HttpHandle(start(std::move(t), url, nullptr));
}

HttpSettings HttpClient::settings() { return state().settings; }

void HttpClient::setSettings(const HttpSettings& settings) {
    auto& s = state();
    s.settings = settings;
    // Curl refuses negative timeouts. With 0 it uses its default connect timeout and sets no limit
    // on the whole transfer.
    if (s.settings.connectTimeoutMs < 0) s.settings.connectTimeoutMs = 0;
    if (s.settings.transferTimeoutMs < 0) s.settings.transferTimeoutMs = 0;
}

std::string HttpClient::formEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After the first pair the text holds at least "=", so the separator is right even when a
        // name and its value are both empty.
        if (!out.empty()) out += '&';
        out += percentEncode(name);
        out += '=';
        out += percentEncode(value);
    }
    return out;
}

std::string HttpClient::displayAddress(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    auto scheme = out.find("://");
    std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t hostEnd = out.find('/', hostStart);
    // The search runs backwards from the end of the host part, so an "@" further along the path is
    // left alone. "user:pw@" before the host is cut away, and the query and fragment are already
    // gone.
    std::size_t at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
    if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
    return out;
}

std::size_t HttpClient::pendingCount() {
    dropUnpolled();
    auto& s = state();
    std::size_t n = s.active.size() + s.ready.size();
    for (auto& t : s.delivering)
        if (t->onDone) ++n;
    return n;
}

void HttpClient::dropAll() {
    if (g_stateAlive) state().dropAll();
}

void HttpClient::cancel(std::uint64_t id) {
    if (!g_stateAlive) return;
    auto& s = state();
    TransferPtr gone;  // destroyed last, after the lists are consistent again
    if (auto it = s.active.find(id); it != s.active.end()) {
        gone = std::move(it->second);
        s.active.erase(it);
        s.detach(*gone);
        return;
    }
    for (auto it = s.ready.begin(); it != s.ready.end(); ++it)
        if ((*it)->id == id) {
            gone = std::move(*it);
            s.ready.erase(it);
            return;
        }
    for (auto& t : s.delivering)
        if (t->id == id) {
            // The transfer stays in the list, since deliver() walks it by index. The callback is
            // destroyed on return, when the transfer no longer holds it.
            auto onDone = std::exchange(t->onDone, nullptr);  // the pass skips it
            return;
        }
}

bool HttpClient::isPending(std::uint64_t id) {
    if (!g_stateAlive) return false;
    dropUnpolled();
    auto& s = state();
    if (s.active.count(id)) return true;
    for (auto& t : s.ready)
        if (t->id == id) return true;
    for (auto& t : s.delivering)
        if (t->id == id && t->onDone) return true;
    return false;
}

}  // namespace engine
