/*
 * Reads single fields out of a server's JSON reply without failing on a bad one: a field that is
 * missing or of the wrong kind is traced with the caller's where text and replaced by a default.
 * Scalars take the caller's fallback, while objects and lists fall back to a shared null value.
 */
#include "login/detail/ReplyFields.h"

#include "data/info/detail/RecordFields.h"
#include "engine/core/Trace.h"

namespace varnholt::detail {

namespace {
void fault(const std::string& where, const char* field, const char* kind) {
    engine::trace(where + ": field \"" + field + "\" missing or not " + kind + ", its default is used");
}
}  // namespace

long long replyInt64(const nlohmann::json& reply, const char* field, const std::string& where, long long fallback) {
    const auto& v = recordField(reply, field);
    if (!numberOf(v)) {
        fault(where, field, "a number");
        return fallback;
    }
    return int64Of(v);
}

int replyInt(const nlohmann::json& reply, const char* field, const std::string& where, int fallback) {
    // Reads 64 bits first and narrows through clampToInt(), not by a plain cast.
    return clampToInt(replyInt64(reply, field, where, fallback));
}

std::string replyText(const nlohmann::json& reply, const char* field, const std::string& where,
                      const std::string& fallback) {
    const auto& v = recordField(reply, field);
    if (readsAsText(v)) return textOf(v);
    fault(where, field, "a text");
    return fallback;
}

const nlohmann::json& replyObject(const nlohmann::json& reply, const char* field, const std::string& where) {
    // Static because the function returns a reference, which must outlive the call. A null JSON
    // value has size 0 and iterates zero times, so callers can loop over the result without a
    // check.
    static const nlohmann::json none;
    const auto& v = recordField(reply, field);
    if (v.is_object()) return v;
    fault(where, field, "an object");
    return none;
}

const nlohmann::json& replyList(const nlohmann::json& reply, const char* field, const std::string& where) {
    static const nlohmann::json none;
    const auto& v = recordField(reply, field);
    if (v.is_array()) return v;
    fault(where, field, "a list");
    return none;
}

// Accepts a lower-case scheme followed by at least one character that can begin a host. The size
// test rejects a bare scheme and also keeps url[s.size()] in range; the rest of the address is not
// examined.
bool isWebAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s = scheme;
        if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) {
            const char next = url[s.size()];
            return next != '/' && next != '?' && next != '#';
        }
    }
    return false;
}

}  // namespace varnholt::detail
