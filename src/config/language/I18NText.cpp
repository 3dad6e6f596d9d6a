/*
 * Resolves the key through StrUtil when the component starts; changing `value` after that leaves
 * the label as it was.
 */
#include "config/language/I18NText.h"

#include "config/language/StrUtil.h"
#include "engine/ui/graphics/Label.h"

namespace wm {

WINDMARK_COMPONENT(I18NText);

void I18NText::Describe(Fields& fields) {
    fields.OptionalRef("_text", _text).Value("value", value);
}

void I18NText::Start() {
    (_text ? *_text : Require<Label>()).SetText(StrUtil::GetText(value));
}

}  // namespace wm
