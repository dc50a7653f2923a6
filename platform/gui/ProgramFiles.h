// Where the files the program ships are found: beside the program (its build
// folder) first, then in the tree it was installed into. The installed
// folders are reached from the program's own folder, so a tree installed
// under DESTDIR or moved to another prefix still finds them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace programfiles {

// The places name is looked for, in order: in programFolder, then in
// installedFolder taken from programFolder (a relative path such as
// "../share/kesh-vuzuvuvudor"); clean paths, none twice.
std::vector<std::string> Places(const std::string& programFolder, const std::string& installedFolder,
                                const std::string& name);

// The first of places that exists finds; the first place when none does.
std::string FoundOrFirst(const std::vector<std::string>& places, const std::function<bool(const std::string&)>& exists);

} // namespace programfiles

// The running program's places for a data file or folder (the KeshKBRES
// bundle): beside it, then its installed data folder.
std::vector<std::wstring> DataPlaces(const std::wstring& name);
// The running program's udev rule: beside it or in the installed rule
// folder, whichever is there; the one beside it when neither is.
std::wstring UdevRuleFile(const std::wstring& name);
