// The editor's find and replace dialogs.
#pragma once

#include "platform/core/data_record.h"
#include "platform/editor/editor_shared.h"

#include <memory>

namespace platform {
class Dialog;
}

namespace ide {

// "Find": the text (history 10) and two check boxes; data record: text, options word.
std::unique_ptr<platform::Dialog> BuildFindDialog();
// "Replace": the text (history 10), the new text (history 11) and four check boxes; data
// record: text, new text, options word.
std::unique_ptr<platform::Dialog> BuildReplaceDialog();

// The editor's records as dialog data records, and back.
platform::DataRecord ToRecord(const platform::FindData& data);
platform::DataRecord ToRecord(const platform::ReplaceData& data);
void FromRecord(const platform::DataRecord& record, platform::FindData& data);
void FromRecord(const platform::DataRecord& record, platform::ReplaceData& data);

} // namespace ide
