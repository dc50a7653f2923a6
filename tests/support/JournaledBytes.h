// The bytes a rewrite in place leaves once its journal is written and
// flushed, and nothing more: the old content, then from a page past both
// contents the record, the new content and the record again.
#pragma once

#include "platform/safefile/JournalRecord.h"

#include <algorithm>
#include <string>

namespace testsupport {

inline std::string Journaled(const std::string& old, const std::string& content)
{
    JournalRecord record;
    record.oldSize = old.size();
    record.start = (std::max(old.size(), content.size()) / JournalRecord::kPage + 1) * JournalRecord::kPage;
    record.newSize = content.size();
    record.newCheck = CheckOf(content);
    std::string file = old;
    file.resize(record.start, '\0');
    return file + record.Encode() + content + record.Encode();
}

}  // namespace testsupport
