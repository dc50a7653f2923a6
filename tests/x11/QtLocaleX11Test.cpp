// Qt's Open dialog in the real program on an English and on a Chinese
// desktop: its list of files gives a file's size, type and date in the
// program's language, not the desktop's, so both desktops show one and the
// same list, in Chinese as the program starts and in English once its
// language button has switched it.
#include "app/mainwindow/MainWindowIds.h"
#include "tests/x11/DesktopLanguage.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using x11test::Window;
using x11test::DesktopLanguage;
using x11test::X11Session;
using namespace std::chrono_literals;

// A folder holding a folder and a file of no known type, each with its date
// of last change.
class FolderToList {
public:
    FolderToList()
    {
        const std::string pattern = (std::filesystem::temp_directory_path() / "kesh-locale-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a folder for the file list");
        path_ = name.data();
        std::filesystem::create_directory(path_ + "/folder");
        std::ofstream(path_ + "/profile.pro", std::ios::binary) << std::string(2000, '\0');
        Date("/folder", 2025, 1, 2, 13, 4, 5);
        Date("/profile.pro", 2026, 3, 4, 5, 6, 7);
    }
    ~FolderToList()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FolderToList(const FolderToList&) = delete;
    FolderToList& operator=(const FolderToList&) = delete;

    const std::string& Path() const { return path_; }

private:
    // Local time, as the list shows it.
    void Date(const std::string& entry, int year, int month, int day, int hour, int minute, int second) const
    {
        std::tm changed{};
        changed.tm_year = year - 1900;
        changed.tm_mon = month - 1;
        changed.tm_mday = day;
        changed.tm_hour = hour;
        changed.tm_min = minute;
        changed.tm_sec = second;
        changed.tm_isdst = -1;
        const std::time_t when = std::mktime(&changed);
        const timespec times[2] = {{when, 0}, {when, 0}};
        if (utimensat(AT_FDCWD, (path_ + entry).c_str(), times, 0) != 0)
            throw std::runtime_error("cannot date " + path_ + entry);
    }

    std::string path_;
};

constexpr unsigned kWhite = 0xFFFFFF;

// The file dialog's list of files as drawn: the widest stretch of its white
// face across the dialog's middle (the places beside it are narrower), from
// below the column headers down to the list's frame.
struct FileList {
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;

    bool operator==(const FileList&) const = default;
};

FileList FileListOf(X11Session& session, const Window& dialog)
{
    const int middle = dialog.height / 2;
    const std::vector<unsigned> across = session.Pixels(dialog, {0, middle, dialog.width, middle + 1});
    int left = 0, width = 0;
    for (int x = 0; x < static_cast<int>(across.size());) {
        int end = x;
        while (end < static_cast<int>(across.size()) && across[static_cast<std::size_t>(end)] == kWhite)
            ++end;
        if (end - x > width) {
            left = x;
            width = end - x;
        }
        x = end + 1;
    }
    if (width == 0)
        return {};
    // Down its right edge, clear of the texts.
    const int edge = left + width - 1;
    const std::vector<unsigned> down = session.Pixels(dialog, {edge, 0, edge + 1, dialog.height});
    int top = middle, bottom = middle;
    while (top > 0 && down[static_cast<std::size_t>(top - 1)] == kWhite)
        --top;
    while (bottom < dialog.height && down[static_cast<std::size_t>(bottom)] == kWhite)
        ++bottom;
    return {width, bottom - top, session.Pixels(dialog, {left, top, left + width, bottom})};
}

// The rows of the list that its entries are drawn on, top to bottom: runs
// of rows with anything drawn, between blank ones.
std::vector<std::pair<int, int>> Entries(const FileList& list)
{
    std::vector<std::pair<int, int>> entries;
    bool inEntry = false;
    for (int y = 0; y < list.height; ++y) {
        bool drawn = false;
        for (int x = 0; x < list.width && !drawn; ++x)
            drawn = list.pixels[static_cast<std::size_t>(y * list.width + x)] != kWhite;
        if (drawn && !inEntry)
            entries.emplace_back(y, y + 1);
        else if (drawn)
            entries.back().second = y + 1;
        inEntry = drawn;
    }
    return entries;
}

// Whether the entry on rows starts with a folder's blue icon.
bool IsFolder(const FileList& list, std::pair<int, int> rows)
{
    for (int y = rows.first; y < rows.second; ++y)
        for (int x = 0; x < std::min(list.width, 24); ++x) {
            const unsigned rgb = list.pixels[static_cast<std::size_t>(y * list.width + x)];
            if ((rgb & 0xFF) > 150 && (rgb >> 16) < 120)
                return true;
        }
    return false;
}

// The list of the folder to list as a dialog shows it in the end: its
// folder above its file. The list sorts what it reads only after showing
// it; the session's home lists two folders.
bool ListsTheFolderToList(const FileList& list)
{
    const auto entries = Entries(list);
    return entries.size() == 2 && IsFolder(list, entries[0]) && !IsFolder(list, entries[1]);
}

// Whether two lists show the same entries: their pixels match over the
// narrower list's width, as the columns stand at the same places from the
// list's left edge whatever the width the dialog's other texts leave it.
bool SameEntries(const FileList& a, const FileList& b)
{
    if (a.height != b.height)
        return false;
    const int width = std::min(a.width, b.width);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.pixels[static_cast<std::size_t>(y * a.width + x)] !=
                b.pixels[static_cast<std::size_t>(y * b.width + x)])
                return false;
    return true;
}

// The Open dialog's list once the dialog shows folder: the program, in the
// language it starts in or switched by its button, opens the dialog, and
// the folder's path is typed into the name box. The dialog opens in the
// session's home.
FileList OpenDialogsList(const char* desktopLanguage, bool switchToEnglish, const FolderToList& folder)
{
    const DesktopLanguage desktop(desktopLanguage, DesktopLanguage::Fonts::Latin);
    X11Session session;
    const Window main = session.StartAndDeclineRead();
    if (switchToEnglish)
        session.ClickItem(main, session.MainItemRect(mainids::kLanguageButton));
    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kOpenButton));
    // The pointer rests in the screen's corner, so no row shows lit by it.
    session.MoveTo(main, -main.x, -main.y);
    const Window dialog = session.WaitForNewWindow("the Open dialog", before);
    session.WaitForFocus("the Open dialog", dialog);
    session.Type(folder.Path() + "/");
    FileList list;
    // Return goes to the folder; one that only closes the name's completion
    // list is followed by another.
    for (int attempt = 0;; ++attempt) {
        session.Tap(XK_Return);
        try {
            session.WaitUntil("the folder's entries listed", [&] {
                list = FileListOf(session, dialog);
                return ListsTheFolderToList(list);
            }, 5s);
            return list;
        } catch (const std::runtime_error&) {
            if (attempt == 2)
                throw;
        }
    }
}

// Each list comes from a program of its own: after its Open dialog the main
// window takes no click for a moment, so the language switches first.
TEST(QtLocaleX11, TheOpenDialogsListSpeaksTheProgramsLanguageOnEveryDesktop)
{
    const FolderToList folder;
    const FileList chineseOnEnglish = OpenDialogsList("en_US.UTF-8", false, folder);
    const FileList chineseOnChinese = OpenDialogsList("zh_CN.UTF-8", false, folder);
    const FileList englishOnEnglish = OpenDialogsList("en_US.UTF-8", true, folder);
    const FileList englishOnChinese = OpenDialogsList("zh_CN.UTF-8", true, folder);
    EXPECT_TRUE(chineseOnEnglish == chineseOnChinese) << "the list in Chinese differs between the desktops";
    EXPECT_TRUE(englishOnEnglish == englishOnChinese) << "the list in English differs between the desktops";
    EXPECT_FALSE(SameEntries(chineseOnEnglish, englishOnEnglish)) << "the list kept one language through the switch";
}

} // namespace
