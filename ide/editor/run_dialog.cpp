#include "ide/editor/run_dialog.h"

#include "ide/app/ide_application.h"

namespace ide {

std::uint16_t RunDialog(IdeApplication& app, std::unique_ptr<platform::View> dialog,
                        platform::DataRecord* data) {
    return app.ExecuteDialog(std::move(dialog), data);
}

} // namespace ide
