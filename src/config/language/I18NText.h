#pragma once

#include "engine/scene/Component.h"

namespace wm {

class Label;

/// Fills a label with the text of a key, once, in the language of that moment.
class I18NText : public Component {
public:
    void Describe(Fields& fields) override;

    std::string value = "Language Key";

private:
    void Start() override;

    /// The label on this object when the template names none.
    Handle<Label> _text;
};

}  // namespace wm
