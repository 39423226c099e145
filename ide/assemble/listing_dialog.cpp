#include "ide/assemble/listing_dialog.h"

#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"
#include "platform/filedialogs/file_dialog.h"

#include <memory>

namespace ide {

namespace {

constexpr std::uint16_t ListingHistory = 100;

} // namespace

bool ChooseListingName(IdeShell& app, std::string& listingName) {
    auto dialog = std::make_unique<platform::FileDialog>(
        "*.PRN", "Print assemble-list", "~N~ame", platform::FileDialogButton::Open, ListingHistory);
    platform::DataRecord record{listingName};
    if (RunDialog(app, std::move(dialog), &record) == platform::cmCancel) return false;
    listingName = std::get<std::string>(record.at(0));
    return true;
}

} // namespace ide
