// Saving a file so that a failure at any step leaves the previous one intact.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Writes the parts, in order, to a temporary file in the target's folder,
// flushes it to disk and renames it over path; a replaced file keeps its
// permissions. False, with the temporary file removed, when any step fails.
bool SaveFileAtomically(const std::wstring& path, std::initializer_list<std::string_view> parts);
