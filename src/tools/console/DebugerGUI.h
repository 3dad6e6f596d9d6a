#pragma once

#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace wm {

class Label;

/// The end of the log on the screen. Its button, or the key `, shows and hides it.
class DebugerGUI : public Component {
public:
    void Describe(Fields& fields) override { fields.Value("open", mOpen); }

private:
    void Start() override;
    void Update() override;
    void Remember(LogLevel level, std::string_view line);

    bool mOpen = false;
    Handle<Object> mSheet;
    Handle<Label> mText;

    std::mutex mLock;
    std::deque<std::string> mLines;
    bool mChanged = false;
    LogListener mListener{[this](LogLevel level, std::string_view line) { Remember(level, line); }};
};

}  // namespace wm
