// Decodes a reply body of one shape, just under the HTTP client's byte limit,
// as the request layer does (its depth, its budget), and prints what the
// process held at its peak: `json_peak SHAPE` prints
// "<decoded|not-json|too-deep|over-budget> <peak bytes> <body bytes>". A program of its own, built
// without the sanitizers, so that the peak is the C library's allocator's and
// the decoder's, not a sanitizer's.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/BoundedJson.h"
#include "engine/net/HttpClient.h"
#include "net/ServiceLoader.h"

namespace {

// Entries `entry` in a list under the envelope, as many as fit the limit.
std::string listOf(const std::string& entry, std::size_t limit) {
    const std::string head = R"({"status":200,"data":[)";
    std::string text = head;
    text.reserve(limit);
    while (text.size() + entry.size() + 2 < limit) text.append(entry).push_back(',');
    text.back() = ']';
    text.push_back('}');
    return text;
}

// An object of distinct keys "k0", "k1", … under the envelope.
std::string uniqueKeys(std::size_t limit) {
    std::string text = R"({"status":200,"data":{)";
    text.reserve(limit);
    for (std::size_t i = 0;; ++i) {
        const std::string member = "\"k" + std::to_string(i) + "\":0,";
        if (text.size() + member.size() + 2 >= limit) break;
        text += member;
    }
    text.back() = '}';
    text.push_back('}');
    return text;
}

// The friend list's reply: player rows under "friendList", which the request
// layer cuts to the first UrlLoaderService::LIST_ENTRIES_KEPT.
std::string friends(std::size_t limit) {
    const std::string row =
        R"({"uid":1001,"name":"玩家1001","fight":52340,"level":38,"pvpExp":1200,"sid":2,"winNum":14,"isGive":0,)"
        R"("isFriend":1,"mHero":{"heroId":10069,"heroSid":5,"mSkillId":10201,"grade":2,"exp":3400,"skillExp":0}})";
    std::string text = R"({"status":200,"data":{"interactInfo":{"giveApNum":3,"rcvApNum":1},"friendList":[)";
    text.reserve(limit);
    while (text.size() + row.size() + 3 < limit) text.append(row).push_back(',');
    text.back() = ']';
    return text + "}}";
}

std::string longText(std::size_t limit) {
    std::string text = R"({"status":200,"data":")";
    text.append(limit - text.size() - 3, 'x');
    return text + "\"}";
}

long peakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::size_t limit = engine::HttpSettings{}.maxReplyBytes;
    const std::string shape = argv[1];
    // The friend list's cut (UrlLoaderService::LIST_ENTRIES_KEPT, whose header
    // this program, without the game, cannot take).
    const engine::ListCut friendList{{"data", "friendList"}, 100};
    const engine::ListCut* cut = nullptr;
    std::string body;
    if (shape == "objects") body = listOf("{}", limit);
    else if (shape == "texts") body = listOf(R"("")", limit);
    else if (shape == "members") body = listOf(R"({"a":0})", limit);
    else if (shape == "lists") body = listOf("[]", limit);
    else if (shape == "numbers") body = listOf("0", limit);
    else if (shape == "keys") body = uniqueKeys(limit);
    else if (shape == "text") body = longText(limit);
    else if (shape == "friends") {
        body = friends(limit);
        cut = &friendList;
    } else {
        return 2;
    }
    const engine::JsonBudget budget{limit * varnholt::ServiceLoader::HELD_BYTES_PER_REPLY_BYTE};
    engine::JsonRefusal why = engine::JsonRefusal::None;
    const auto value = engine::parseBoundedJson(body, varnholt::ServiceLoader::MAX_REPLY_DEPTH, cut, budget, &why);
    const char* said = why == engine::JsonRefusal::None       ? "decoded"
                       : why == engine::JsonRefusal::TooDeep    ? "too-deep"
                       : why == engine::JsonRefusal::OverBudget ? "over-budget"
                                                                : "not-json";
    // A value and a refusal that disagree are the decoder's fault.
    if (value.is_discarded() == (why == engine::JsonRefusal::None)) said = "mismatch";
    std::printf("%s %ld %zu\n", said, peakBytes(), body.size());
    return 0;
}
