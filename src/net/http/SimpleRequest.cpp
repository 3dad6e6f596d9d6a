/*
 * Posts arguments to an address, shows the waiting overlay meanwhile and turns the result into the
 * text or number that the callback gets. Each call puts a component on a new object: its `Awake`
 * raises the overlay, its `Update` polls the client and its `OnDestroy` gives the overlay back.
 * How a reply is read depends on the arguments sent: "act" is looked for before "turnplate", and
 * with neither the text passes through unchanged.
 */
#include "net/http/SimpleRequest.h"

#include <iconv.h>

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/util/Q2Tools.h"
#include "net/account/MsgAccountInfo.h"

namespace wm {
namespace {

using nlohmann::json;

constexpr std::string_view kLogColor = "FA00FF";
constexpr std::size_t kEmptyBodySize = 1024;
constexpr std::chrono::seconds kTimeout(5);

std::string BodyOf(const std::optional<SimpleRequest::Args>& args) {
    if (!args) return std::string(kEmptyBodySize, '\0');
    json body = json::object();
    // Each held type becomes its own JSON type, so a number or a bool is not written as a text.
    for (const auto& [key, value] : *args) body[key] = std::visit([](const auto& held) { return json(held); }, value);
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Up to the first unit that is not valid.
std::string FromUtf16(std::string bytes) {
    // Twice the size is always enough: a unit of two bytes becomes at most three in UTF-8, and a
    // pair of four bytes becomes four.
    std::string text(bytes.size() * 2, '\0');
    char *in = bytes.data(), *out = text.data();
    std::size_t inLeft = bytes.size(), outLeft = text.size();
    const iconv_t converter = iconv_open("UTF-8", "UTF-16LE");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return {};
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // `iconv` has counted `outLeft` down: of 20 bytes with 17 left over, the first 3 are the text.
    return text.substr(0, text.size() - outLeft);
}

/// Written as a number or as a text.
std::optional<std::int64_t> IntegerAt(const json& node, const char* key) {
    // A node that is no object, as after a failed parse, has no keys, so the result is none rather
    // than an exception.
    const auto found = node.find(key);
    if (found == node.end()) return std::nullopt;
    if (found->is_number_integer()) return found->get<std::int64_t>();
    return found->is_string() ? ParseInt64(found->get<std::string>()) : std::nullopt;
}

/// Only a login's reply has something for the callback: the server's time.
struct SimpleResponse {
    static std::optional<std::int64_t> response(std::optional<std::int64_t> act, const json& node) {
        // A missing act compares unequal to the login's and so gives none as well.
        return act == static_cast<int>(AccountAct::Login) ? IntegerAt(node, "sync") : std::nullopt;
    }
};

/// What the callback gets, if anything.
std::optional<SimpleRequest::Reply> ReplyOf(const SimpleRequest::Args& args, const HttpResult& result) {
    if (!result.Succeeded()) {
        AcheryTools::Debug(result.error, kLogColor);
        return "error";
    }
    if (args.contains("act")) {
        // Such a reply is the account service's and may hold the account id, so it is not logged.
        const json node = json::parse(result.body, nullptr, /*allow_exceptions=*/false);
        return SimpleResponse::response(IntegerAt(node, "act"), node);
    }
    if (args.contains("turnplate")) return FromUtf16(result.body);
    AcheryTools::Debug(result.body, kLogColor);
    return result.body;
}

}  // namespace

void SimpleRequest::request(const std::string& url, Callback callback, std::optional<Args> args) {
    AcheryTools::Debug("request:" + url, kLogColor);
    SimpleRequest& self = World::Current().CreateObject(url).Add<SimpleRequest>();
    // The reference to `self` holds because its own client calls back only from its `Update`. The
    // arguments are copied, not moved, since `BodyOf` reads them in the same call and the order of
    // evaluation is not fixed.
    self.mClient.Send({.url = url, .body = BodyOf(args), .timeout = kTimeout},
                      [&self, callback = std::move(callback), args = args.value_or(Args())](const HttpResult& result) {
                          // Comes first, so the object goes whether or not there is anything for
                          // the callback.
                          self.GetObject().Destroy();
                          if (const auto reply = ReplyOf(args, result); reply && callback) callback(*reply);
                      });
}

void SimpleRequest::Awake() {
    mOverlay = pkUIWaittingPanel::Instance();
    mOverlay->Show(true);
}

void SimpleRequest::OnDestroy() {
    if (mOverlay) mOverlay->RetrunSelf();
}

}  // namespace wm
