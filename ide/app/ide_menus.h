// The menu bar's submenus and the status line's keys of ZORBIN.
#pragma once

#include "platform/menus/menu_items.h"
#include "platform/menus/status_items.h"

namespace ide {

platform::MenuDefinition IdeMenus();
// One definition for every help context; the keys without a text are heard but not shown.
platform::StatusDefinition IdeStatusKeys();

} // namespace ide
