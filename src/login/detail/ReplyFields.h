#pragma once
// Reading the login replies of the account and game servers: a field that is
// missing or of the wrong kind reads as its default and leaves one trace line
// naming the reply and the field, never the value (login keys and tokens are
// among them).
#include <string>

#include <nlohmann/json.hpp>

namespace varnholt::detail {

// A whole number (a JSON number or a decimal text), truncated toward zero and
// clamped to the 64-bit or the int range.
[[nodiscard]] long long replyInt64(const nlohmann::json& reply, const char* field, const std::string& where,
                                   long long fallback = 0);
[[nodiscard]] int replyInt(const nlohmann::json& reply, const char* field, const std::string& where,
                           int fallback = 0);
// A text (a number is written as decimal text).
[[nodiscard]] std::string replyText(const nlohmann::json& reply, const char* field, const std::string& where,
                                    const std::string& fallback = "");
// An object or a list; null (and the trace line) when it is missing or of another kind.
[[nodiscard]] const nlohmann::json& replyObject(const nlohmann::json& reply, const char* field,
                                                const std::string& where);
[[nodiscard]] const nlohmann::json& replyList(const nlohmann::json& reply, const char* field,
                                              const std::string& where);

// Whether a server's base address may receive the login key and the token:
// an http:// or https:// address with a host.
[[nodiscard]] bool isWebAddress(const std::string& url);

}  // namespace varnholt::detail
