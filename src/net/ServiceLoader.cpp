#include "net/ServiceLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/Qel.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Trace.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using nlohmann::json;

std::vector<std::shared_ptr<ServiceLoader>>& waiting() {
    static std::vector<std::shared_ptr<ServiceLoader>> loaders;
    return loaders;
}

struct EndWatcher {
    unsigned long long id;
    std::string path;
    std::function<void()> onEnded;
};

std::vector<EndWatcher>& endWatchers() {
    static std::vector<EndWatcher> watchers;
    return watchers;
}

void dropEndWatcher(unsigned long long id) {
    auto& list = endWatchers();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const EndWatcher& w) { return w.id == id; }),
               list.end());
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The envelope's fields are compared by value: the number 200 and the text
// "200" are the same status, the number 1 and the text "1" the same flag.
std::optional<long long> asInteger(const json& v) { return detail::exactIntOf(v); }

const json& field(const json& object, const char* name) {
    static const json none;
    auto it = object.find(name);
    return it == object.end() ? none : *it;
}

bool isOne(const json& v) { return asInteger(v) == 1; }

// A value as the player reads it in a message.
std::string asText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

engine::JsonBudget ServiceLoader::replyBudget() {
    const std::size_t limit = engine::HttpClient::settings().maxReplyBytes;
    constexpr std::size_t most = static_cast<std::size_t>(-1);
    return {limit > most / HELD_BYTES_PER_REPLY_BYTE ? most : limit * HELD_BYTES_PER_REPLY_BYTE};
}

void ServiceLoader::showFatal(const std::string& text) {
    // The shell's exit, so the store SDK ends its part first.
    ConfirmPanel::show(text, [] { Qel::tryToExit(); }, LABEL_EXIT, "取消", false);
}

ServiceLoader::ServiceLoader(ServiceRequest request, Callback onSuc, Callback onFailed)
    : _url(std::move(request)), _onSuc(std::move(onSuc)), _onFailed(std::move(onFailed)) {}

void ServiceLoader::run() {
    if (_isRun) return;
    _isRun = true;
    // The fields carry the login token and password digests: never written.
    engine::trace("[post url to server] " + engine::HttpClient::displayAddress(_url.address));
    auto self = shared_from_this();
    _exchange = engine::HttpClient::post(_url.address, _url.fields,
                                         [self](const engine::HttpResponse& r) { self->onComplete(r); });
}

void ServiceLoader::onComplete(const engine::HttpResponse& response) {
    _exchange = {};
    // An HTTP error status, a broken connection or a time-out: the network road.
    // A reply too large to take is the server's fault, like one that does not
    // decode: sending it again would not help.
    if (!response.ok && !response.tooLarge) {
        onNetworkError(response.error);
        return;
    }
    json reply = response.tooLarge ? json(json::value_t::discarded)
                                   : engine::parseBoundedJson(response.text, MAX_REPLY_DEPTH,
                                                             _url.listCut ? &*_url.listCut : nullptr, replyBudget());
    if (reply.is_discarded() || !reply.is_object()) {
        TextAlert::showTextTips(MSG_DECODE_FAILED);
        LoadingSpinner::hide();
        engine::trace("JSON DECODE FAILED,url=" + engine::HttpClient::displayAddress(_url.address));
        finish();
        noticeUnsuccessfulEnd();
        return;
    }
    engine::trace("[post complete] " + engine::HttpClient::displayAddress(_url.address));
    const bool succeeded = handleReply(reply);
    finish();
    if (!succeeded) noticeUnsuccessfulEnd();
}

bool ServiceLoader::handleReply(const json& reply) {
    const json& statusValue = field(reply, "status");
    const auto status = asInteger(statusValue);
    const json& dataValue = field(reply, "data");
    const std::string info = asText(field(reply, "info"));
    const bool keep = isOne(field(reply, "keep"));
    const bool win = isOne(field(reply, "win"));

    if (status == 200) {
        // A reply without data hands over an empty object, never a null; the
        // data itself is handed over as it is, never copied (megabytes).
        static const json noData = json::object();
        if (_onSuc) _onSuc(dataValue.is_null() ? noData : dataValue);
        return true;
    }
    if (status == 4001) {
        LoadingSpinner::hide();
        showFatal(MSG_RESULT_REJECTED);
        return false;
    }
    if (_onFailed) {
        json failure = dataValue.is_object() ? dataValue : json::object();
        // Numeric statuses arrive as numbers, whatever the server wrote.
        failure["server_status"] = status ? json(*status) : statusValue;
        failure["server_msg"] = info;
        _onFailed(failure);
        return false;
    }
    LoadingSpinner::hide();
    if (keep && win) {
        ConfirmPanel::show(info, {}, "确定", "取消", false);
        engine::trace(info);
    } else if (keep && status == 17) {
        GamePrompts::showDiamondNotEnough();
    } else if (keep) {
        TextAlert::showTextTips(info);
    } else {
        showFatal("程序出错啦(错误代码" + asText(statusValue) + ")," + info);
    }
    return false;
}

void ServiceLoader::noticeUnsuccessfulEnd() const {
    // Copied first: a screen told may end its own watch or another's.
    std::vector<std::pair<unsigned long long, std::function<void()>>> told;
    for (const auto& w : endWatchers())
        if (endsWith(_url.address, w.path)) told.emplace_back(w.id, w.onEnded);
    for (auto& [id, onEnded] : told) {
        const auto& list = endWatchers();
        const bool stillWatching =
            std::any_of(list.begin(), list.end(), [id = id](const EndWatcher& w) { return w.id == id; });
        if (stillWatching && onEnded) onEnded();
    }
}

ServiceLoader::EndWatch ServiceLoader::watchUnsuccessfulEnd(std::string path, std::function<void()> onEnded) {
    static unsigned long long nextId = 0;
    const auto id = ++nextId;
    endWatchers().push_back({id, std::move(path), std::move(onEnded)});
    return EndWatch(id);
}

ServiceLoader::EndWatch::EndWatch(EndWatch&& other) noexcept : _id(std::exchange(other._id, 0)) {}

ServiceLoader::EndWatch& ServiceLoader::EndWatch::operator=(EndWatch&& other) noexcept {
    if (this != &other) {
        reset();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

ServiceLoader::EndWatch::~EndWatch() { reset(); }

void ServiceLoader::EndWatch::reset() {
    if (_id != 0) dropEndWatcher(std::exchange(_id, 0));
}

void ServiceLoader::finish() {
    _isRun = false;
    _onSuc = nullptr;
    _onFailed = nullptr;
}

void ServiceLoader::onNetworkError(const std::string& why) {
    _spinnerShown = LoadingSpinner::isShown();
    LoadingSpinner::hide();
    engine::trace("ServiceLoader error:" + why);
    _isRun = false;
    auto& list = waiting();
    auto self = shared_from_this();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
    // The box holds one action: it resends every loader waiting behind it.
    Alert::show(MSG_NETWORK, &ServiceLoader::retryAll);
}

void ServiceLoader::retryAll() {
    auto list = std::exchange(waiting(), {});
    for (auto& loader : list) loader->reRun();
}

void ServiceLoader::reRun() {
    if (_spinnerShown) LoadingSpinner::show();
    // The same request and the same callbacks: nothing is rebuilt, so a signed
    // result goes out again with the same statistics and signature.
    run();
}

std::size_t ServiceLoader::waitingForRetry() { return waiting().size(); }

void ServiceLoader::resetRetries() { waiting().clear(); }

}  // namespace varnholt
