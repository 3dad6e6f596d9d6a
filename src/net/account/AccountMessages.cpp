/*
 * Turns an account request into JSON text and the JSON of a reply into a `MsgAccountInfo`. Reading
 * is strict: the body must be an object with known keys only, and the first thing out of place
 * throws through `Require`. A key that is absent is no error and leaves its field at the default.
 */
#include "net/account/AccountMessages.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace wm {
namespace {

/// The last second of the year 9998: a later time is no date in every time zone.
constexpr std::uint64_t kLatestUnixTime = 253'370'764'799;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// `end` must reach the end of the text, so "12x" fails. An empty text, a sign or a number too
// large for 64 bits fails as well.
bool IsUnixTime(std::string_view text) {
    std::uint64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
    return error == std::errc() && end == text.end() && seconds <= kLatestUnixTime;
}

AccountAct ReadAct(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    // The range is checked as a double because `get<int>` would cut a larger number down silently:
    // 4294967297 would become 1, a registration.
    Require(value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max(),
            "\"act\" is not a 32-bit integer");
    return AccountAct{value.get<int>()};
}

std::string& TextField(MsgAccountInfo& info, std::string_view key) {
    if (key == "sync") return info.sync;
    if (key == "uid") return info.uid;
    if (key == "regTime") return info.regTime;
    Require(key == "lastLogin", "it has an unknown key");
    return info.lastLogin;
}

}  // namespace

std::string AccountMessages::WriteRequest(AccountAct act, const std::string& uid,
                                          const std::optional<std::string>& afid) {
    using Json = nlohmann::ordered_json;
    Json request{{"act", static_cast<int>(act)}};
    // A registration leaves the id out even if the profile still holds one, as it does when a
    // local id meets a real server.
    if (act != AccountAct::Register) request["uid"] = uid;
    request["afid"] = afid ? Json(*afid) : Json(nullptr);
    // Bytes that are not UTF-8 are replaced, where the default handler would throw.
    return request.dump(-1, ' ', false, Json::error_handler_t::replace);
}

MsgAccountInfo AccountMessages::ReadReply(std::string_view body) {
    const auto reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    Require(reply.is_object(), "it is not a JSON object");

    MsgAccountInfo info;
    for (const auto& [key, value] : reply.items()) {
        if (key == "act") {
            info.act = ReadAct(value);
            continue;
        }
        std::string& field = TextField(info, key);
        Require(value.is_string(), "a value is not a string");
        field = value.get<std::string>();
    }
    Require(info.sync.empty() || IsUnixTime(info.sync), "\"sync\" is not a time");
    return info;
}

}  // namespace wm
