#include "ide/shared/run_dialog.h"

#include "ide/shared/ide_shell.h"

namespace ide {

std::uint16_t RunDialog(IdeShell& app, std::unique_ptr<platform::View> dialog,
                        platform::DataRecord* data) {
    return app.ExecuteDialog(std::move(dialog), data);
}

} // namespace ide
