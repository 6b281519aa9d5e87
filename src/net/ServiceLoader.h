#pragma once
// One exchange with a server: posts the request's fields as a form, decodes the
// JSON reply envelope {status, data, info, keep, win} and either hands `data` to
// the caller or handles the error itself with the shared boxes.
//
// Lifetime: a loader keeps itself alive while its exchange is under way and,
// after a network failure, while it waits behind the retry prompt; it is dropped
// once its reply has been handled. Callers that may go away before the reply
// bind their callbacks to a weak pointer of their own.
//
// The retry prompt is the one shared message box. Every loader whose exchange
// failed while the prompt was up waits behind it; one tap sends all of them
// again, each once, in the order they failed.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/BoundedJson.h"
#include "engine/net/HttpClient.h"

namespace varnholt {

// The composed request: the address (base address and path), the form fields
// in the order they are sent, and the one list of the reply (if any) whose
// entries past the first ones its screen never reads.
struct ServiceRequest {
    std::string address;
    engine::HttpFields fields;
    std::optional<engine::ListCut> listCut;
};

class ServiceLoader : public std::enable_shared_from_this<ServiceLoader> {
public:
    using Callback = std::function<void(const nlohmann::json&)>;

    static constexpr const char* MSG_DECODE_FAILED = "连接服务器失败，请稍候再试";
    static constexpr const char* MSG_RESULT_REJECTED = "数据不合法，关卡挑战失败。";
    static constexpr const char* MSG_NETWORK = "主公，您的网络似乎不是很给力哦！点击屏幕重新连接吧。";
    static constexpr const char* LABEL_EXIT = "退出游戏";

    // Nothing is sent yet. A loader lives in a std::shared_ptr (run keeps
    // itself alive through it), as UrlLoaderService makes them.
    ServiceLoader(ServiceRequest request, Callback onSuc, Callback onFailed = {});

    // Sends the request; does nothing while it is under way.
    void run();

    [[nodiscard]] const ServiceRequest& request() const { return _url; }

    // Replies nest a few levels deep; a reply nested deeper is refused like
    // any reply that does not decode (engine::parseBoundedJson).
    static constexpr int MAX_REPLY_DEPTH = 128;
    // What a decoded reply may hold (engine::JsonBudget) for each byte the
    // HTTP client may take of it (engine::HttpSettings::maxReplyBytes): at the
    // default limit of 32 MiB, 160 MiB, whatever the reply's shape. A reply
    // that would hold more is refused like one past the byte limit. A list of
    // players holds some eight and a half times its text, so such a reply of
    // up to some 19 MB decodes whole (the entries of a list cut for its
    // screen hold 48 bytes each).
    static constexpr std::size_t HELD_BYTES_PER_REPLY_BYTE = 5;
    // The budget of a reply under the client's present settings.
    [[nodiscard]] static engine::JsonBudget replyBudget();
    // The fatal box: its one button "退出游戏" ends the game through the exit hook.
    static void showFatal(const std::string& text);

    // Loaders waiting behind the retry prompt.
    [[nodiscard]] static std::size_t waitingForRetry();
    // Forgets every loader waiting behind the retry prompt (a restart).
    static void resetRetries();

    // ---- the end of a request that did not succeed ----
    // A screen waiting on a request hears when the request ended without
    // reaching its success handler: the reply did not decode, the server
    // refused a result (4001), or a failure status was handled by the caller's
    // failure callback or by the shared boxes. The notice comes after that
    // handling, so the boxes stand as they always do; the screen only puts
    // back its own way out. A network failure does not end a request: it waits
    // behind the retry prompt and is sent again.
    //
    // A watch hears every request whose path ("/Controller/action") it names,
    // for as long as it lives; dropping it (or the screen holding it) ends it.
    class EndWatch {
    public:
        EndWatch() = default;
        EndWatch(EndWatch&& other) noexcept;
        EndWatch& operator=(EndWatch&& other) noexcept;
        EndWatch(const EndWatch&) = delete;
        EndWatch& operator=(const EndWatch&) = delete;
        ~EndWatch();

        [[nodiscard]] bool active() const { return _id != 0; }
        void reset();

    private:
        friend class ServiceLoader;
        explicit EndWatch(unsigned long long id) : _id(id) {}
        unsigned long long _id = 0;
    };
    [[nodiscard]] static EndWatch watchUnsuccessfulEnd(std::string path, std::function<void()> onEnded);

private:
    void onComplete(const engine::HttpResponse& response);
    void onNetworkError(const std::string& why);
    // True when the reply reached the success handler.
    bool handleReply(const nlohmann::json& reply);
    void noticeUnsuccessfulEnd() const;
    void reRun();
    void finish();
    static void retryAll();

    ServiceRequest _url;
    Callback _onSuc;
    Callback _onFailed;
    bool _isRun = false;
    bool _spinnerShown = false;
    engine::HttpHandle _exchange;
};

}  // namespace varnholt
