/*
 * Registers the two generator components, whose records are declared in the header.
 */
#include "tools/editor/ConfigFileGenerators.h"

namespace wm {

WINDMARK_COMPONENT(ConfigFileBaseGenerator);
WINDMARK_COMPONENT(ConfigFileGenerator);

}  // namespace wm
