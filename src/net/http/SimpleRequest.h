#pragma once

#include <map>
#include <variant>

#include "engine/scene/Component.h"
#include "net/http/HttpClient.h"

namespace wm {

class pkUIWaittingPanel;

/// A JSON POST behind the waiting overlay. Each request is an object of its own, which goes when it has ended.
class SimpleRequest : public Component {
public:
    using Args = std::map<std::string, std::variant<std::int64_t, double, bool, std::string>>;
    /// The reply's text, or "error"; for a request with an "act", the "sync" of a reply whose act is 2.
    using Reply = std::variant<std::string, std::int64_t>;
    using Callback = std::function<void(const Reply&)>;

    /// Without `args` the body is 1024 zero bytes. With a "turnplate" among them the reply is read as UTF-16.
    static void request(const std::string& url, Callback callback, std::optional<Args> args = std::nullopt);

private:
    void Awake() override;
    void Update() override { mClient.Poll(); }
    void OnDestroy() override;

    HttpClient mClient;
    Handle<pkUIWaittingPanel> mOverlay;
};

}  // namespace wm
