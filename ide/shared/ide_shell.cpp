#include "ide/shared/ide_shell.h"

namespace ide {

IdeSettings& Settings() {
    static IdeSettings settings;
    return settings;
}

} // namespace ide
