// Where the program finds the files it ships: beside itself in the build
// folder, else in the tree it was installed into, reached from its own folder.
#include "platform/gui/GuiPlatform.h"
#include "platform/gui/ProgramFiles.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

using programfiles::FoundOrFirst;
using programfiles::Places;

TEST(ProgramFiles, PlacesAreBesideTheProgramThenInTheInstalledFolder)
{
    struct Case {
        const char* program;
        const char* installed;
        const char* name;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {"/usr/bin", "../share/kesh-vuzuvuvudor", "KeshKBRES",
         {"/usr/bin/KeshKBRES", "/usr/share/kesh-vuzuvuvudor/KeshKBRES"}},
        // A tree installed under DESTDIR, or moved: the same steps from the program.
        {"/tmp/stage/usr/bin", "../share/kesh-vuzuvuvudor", "KeshKBRES",
         {"/tmp/stage/usr/bin/KeshKBRES", "/tmp/stage/usr/share/kesh-vuzuvuvudor/KeshKBRES"}},
        {"/opt/kesh/bin/", "../lib/udev/rules.d", "70-kesh-keyboard.rules",
         {"/opt/kesh/bin/70-kesh-keyboard.rules", "/opt/kesh/lib/udev/rules.d/70-kesh-keyboard.rules"}},
        // A folder with spaces and dots in its name stays as it is.
        {"/home/a b/.local/bin", "../share/kesh-vuzuvuvudor", "KeshKBRES",
         {"/home/a b/.local/bin/KeshKBRES", "/home/a b/.local/share/kesh-vuzuvuvudor/KeshKBRES"}},
        // An installed folder that is the program's own is looked in once.
        {"/srv/kesh", ".", "KeshKBRES", {"/srv/kesh/KeshKBRES"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Places(c.program, c.installed, c.name), c.places) << c.program << " " << c.installed;
}

TEST(ProgramFiles, TheFirstPlaceThatExistsWinsElseTheFirstPlace)
{
    const std::vector<std::string> places = {"/build/bin/KeshKBRES", "/build/share/kesh-vuzuvuvudor/KeshKBRES"};
    struct Case {
        std::set<std::string> existing;
        std::string chosen;
    };
    const Case cases[] = {
        {{places[0], places[1]}, places[0]},  // the build folder's copy before an installed one
        {{places[1]}, places[1]},
        {{places[0]}, places[0]},
        {{}, places[0]},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FoundOrFirst(places, [&c](const std::string& place) { return c.existing.count(place) > 0; }),
                  c.chosen);
    }
    EXPECT_EQ(FoundOrFirst({}, [](const std::string&) { return true; }), "");
}

TEST(ProgramFiles, TheBuiltProgramFindsItsOwnCopies)
{
    const std::wstring folder = ProgramFolder().toStdWString();
    const std::vector<std::wstring> bundle = DataPlaces(L"KeshKBRES");
    ASSERT_EQ(bundle.size(), 2u);
    EXPECT_EQ(bundle[0], folder + L"/KeshKBRES");
    EXPECT_TRUE(bundle[1].ends_with(L"/kesh-vuzuvuvudor/KeshKBRES")) << QString::fromStdWString(bundle[1]).toStdString();
    EXPECT_EQ(bundle[1].find(L".."), std::wstring::npos) << QString::fromStdWString(bundle[1]).toStdString();

    const std::wstring rule = UdevRuleFile(L"70-kesh-keyboard.rules");
    EXPECT_EQ(rule, folder + L"/70-kesh-keyboard.rules");
    EXPECT_TRUE(QFileInfo(QString::fromStdWString(rule)).isFile());
}

} // namespace
