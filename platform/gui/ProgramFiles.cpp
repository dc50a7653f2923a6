/*
 * Builds the candidate paths for a shipped file and picks the first one that exists. The program
 * folder comes first, then the installed folder reached relative to it. The generic helpers work
 * on plain strings and a supplied existence test. The wide-string wrappers feed them the running
 * program's folder and a build-time relative folder.
 */
#include "platform/gui/ProgramFiles.h"

#include "platform/gui/GuiPlatform.h"

#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace programfiles {

std::vector<std::string> Places(const std::string& programFolder, const std::string& installedFolder,
                                const std::string& name)
{
    const std::filesystem::path folder(programFolder);
    std::vector<std::string> places;
    for (const std::filesystem::path& place : {folder / name, folder / installedFolder / name}) {
        // lexically_normal folds "bin/../share" without touching the disk. When installedFolder is
        // empty or ".", both candidates normalize to the same path and the duplicate is dropped,
        // leaving one place.
        const std::string clean = place.lexically_normal().string();
        if (std::find(places.begin(), places.end(), clean) == places.end())
            places.push_back(clean);
    }
    return places;
}

std::string FoundOrFirst(const std::vector<std::string>& places, const std::function<bool(const std::string&)>& exists)
{
    const auto found = std::find_if(places.begin(), places.end(), exists);
    if (found != places.end())
        return *found;
    // An empty list of places yields an empty string.
    return places.empty() ? std::string() : places.front();
}

} // namespace programfiles

namespace {

std::vector<std::string> PlacesFromProgram(const char* installedFolder, const std::wstring& name)
{
    return programfiles::Places(ProgramFolder().toStdString(), installedFolder,
                                QString::fromStdWString(name).toStdString());
}

std::wstring Wide(const std::string& path) { return QString::fromStdString(path).toStdWString(); }

} // namespace

std::vector<std::wstring> DataPlaces(const std::wstring& name)
{
    std::vector<std::wstring> places;
    for (const std::string& place : PlacesFromProgram(KESH_PKGDATADIR_FROM_BINDIR, name))
        places.push_back(Wide(place));
    return places;
}

std::wstring UdevRuleFile(const std::wstring& name)
{
    // Only a regular file counts as found; a directory of that name is passed over.
    return Wide(programfiles::FoundOrFirst(
        PlacesFromProgram(KESH_UDEVRULESDIR_FROM_BINDIR, name),
        [](const std::string& place) { return QFileInfo(QString::fromStdString(place)).isFile(); }));
}
