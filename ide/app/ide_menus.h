// The menu bar's submenus and the status line's keys of ZORBIN.
#pragma once

#include "platform/menus/menu_items.h"
#include "platform/menus/status_items.h"

#include <memory>

namespace ide {

// Made at the first call, the same for every start of the IDE.
const std::shared_ptr<const platform::MenuDefinition>& IdeMenus();
// One definition for every help context; the keys without a text are heard but not shown.
const std::shared_ptr<const platform::StatusDefinition>& IdeStatusKeys();

} // namespace ide
