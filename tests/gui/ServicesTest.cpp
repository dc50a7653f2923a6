/*
 * Tests the services behind the dialog classes, menus, tool tips and help opening. While a
 * ScriptedServices object lives, CFileDialog, CColorDialog and CMenu take its queued answers and
 * it records what each one asked, so tests drive dialogs without a screen. The tool tip tests
 * install a FakeClock through SetClock before the tip is made and remove it at the end, so delays
 * pass only when the test advances time. QtServices runs the real Qt file dialog, so its test
 * answers each dialog from inside that dialog's own event loop.
 */
#include "platform/gui/CColorDialog.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CFileDialog.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/CToolTipCtrl.h"
#include "platform/gui/FakeClock.h"
#include "platform/gui/QtServices.h"
#include "platform/gui/ScriptedServices.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Services, DialogsAnswerFromTheScript)
{
    ScriptedServices services;
    // One file answer only: the save dialog takes it and the open dialog after it finds the queue
    // empty and cancels.
    services.fileAnswers.push_back(L"/home/u/keys.pro");
    services.colourAnswers.push_back(RGB(1, 2, 3));

    // FALSE asks for a save dialog, which the scripted service records as save in fileDialogs.
    CFileDialog save(FALSE, L"pro", L"", 6, L"pro(*.pro)|*.pro|All Files(*.*)|*.*||");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), L"/home/u/keys.pro");
    EXPECT_TRUE(services.fileDialogs[0].save);
    CFileDialog open(TRUE, L"pro", L"", 6, L"");
    EXPECT_EQ(open.DoModal(), IDCANCEL);

    // With CC_RGBINIT the starting colour RGB(9, 9, 9) is what the service records, while the
    // answer RGB(1, 2, 3) becomes the chosen colour.
    CColorDialog colour(RGB(9, 9, 9), CC_RGBINIT | CC_FULLOPEN);
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(services.colourDialogs[0], RGB(9, 9, 9));
    // The one colour answer is used up, so this dialog cancels.
    EXPECT_EQ(CColorDialog().DoModal(), IDCANCEL);

    // An absolute path opens; a bare file name is refused.
    EXPECT_TRUE(OpenDocument(L"/opt/kesh/Kesh.chm"));
    EXPECT_FALSE(OpenDocument(L"Kesh.chm"));
}

TEST(Services, MenuCommandReachesTheOwnerAsCommand)
{
    ScriptedServices services;
    // The menu's answer is the command IDCANCEL, which reaches the owning dialog and ends DoModal
    // with that result.
    services.menuAnswers.push_back(IDCANCEL);
    class TrayDialog : public CDialog {
    public:
        BOOL OnInitDialog() override
        {
            CMenu menu;
            menu.CreatePopupMenu();
            menu.AppendMenu(MF_STRING, IDCANCEL, L"Exit");
            // The dialog is passed as owner, so the chosen command is sent to it.
            menu.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, this);
            return TRUE;
        }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(services.menus.size(), 1u);
    EXPECT_EQ(services.menus[0][0].text, L"Exit");
}

TEST(Services, ToolTipShowsOnlyChangesAndHidesWhenInactive)
{
    ScriptedServices services;
    CDialog owner;
    CToolTipCtrl tip;
    tip.Create(&owner);
    tip.UpdateTipText(L"Volume Up");
    // Setting the text alone shows nothing until the tip is activated.
    EXPECT_TRUE(services.toolTips.empty());
    tip.Activate(TRUE);
    // A second activation with unchanged text records no second showing.
    tip.Activate(TRUE);
    EXPECT_EQ(services.toolTips, std::vector<std::wstring>{L"Volume Up"});
    tip.Activate(FALSE);
    EXPECT_FALSE(services.toolTipShown);
}

TEST(Services, ToolTipWaitsItsDelayAndGoesAtOnce)
{
    // The clock is installed before the tip exists so the tip's delay timer runs on it.
    FakeClock clock;
    SetClock(&clock);
    ScriptedServices services;
    CDialog owner;
    {
        CToolTipCtrl tip;
        tip.Create(&owner);
        tip.SetDelayTime(300);
        tip.UpdateTipText(L"Mail");
        tip.Activate(TRUE);
        // 299 ms of the 300 ms delay: one short of showing.
        clock.Advance(299);
        EXPECT_TRUE(services.toolTips.empty()) << "shown before the pointer rested 300 ms";
        tip.Activate(TRUE); // asked again while waiting: the wait goes on
        clock.Advance(1);
        EXPECT_EQ(services.toolTips, std::vector<std::wstring>{L"Mail"});
        EXPECT_TRUE(services.toolTipShown);
        // The same text set again while shown counts as no change.
        tip.UpdateTipText(L"Mail");
        tip.Activate(TRUE);
        clock.Advance(1000);
        EXPECT_EQ(services.toolTips.size(), 1u) << "shown again while it stayed";

        // Another entry: the shown tip goes at once, the new one waits.
        tip.UpdateTipText(L"Calculator");
        EXPECT_FALSE(services.toolTipShown);
        clock.Advance(299);
        EXPECT_FALSE(services.toolTipShown);
        clock.Advance(1);
        EXPECT_EQ(services.toolTips, (std::vector<std::wstring>{L"Mail", L"Calculator"}));
        tip.Activate(FALSE);
        EXPECT_FALSE(services.toolTipShown);

        // Left before its delay: never shown.
        tip.UpdateTipText(L"Sleep");
        tip.Activate(TRUE);
        clock.Advance(100);
        tip.Activate(FALSE);
        clock.Advance(1000);
        EXPECT_EQ(services.toolTips.size(), 2u);
        tip.Activate(TRUE);
    }
    // Destroying the tip with a wait still pending must stop that wait's timer.
    EXPECT_EQ(clock.RunningTimers(), 0u) << "a tip that goes leaves no wait behind";
    SetClock(nullptr);
}

TEST(Services, TheFileDialogOpensWhereTheLastFileWasChosen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("profiles")));
    const QString profile = dir.path() + QStringLiteral("/profiles/a.pro");
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtServices qt;
    const FileDialogRequest request{
        .save = false, .defaultExtension = L"pro", .fileName = {}, .filter = L"pro(*.pro)|*.pro||"};
    // Canonical folder each dialog opened in, in the order the dialogs ran.
    std::vector<std::string> openedIn;
    // Answers the dialog about to run: chooses `choose`, or cancels.
    auto answer = [&](const QString& choose) {
        // Choose blocks in the dialog's modal loop; a zero-delay timer runs once inside that loop
        // while the dialog is the active modal widget.
        QTimer::singleShot(0, [&openedIn, choose] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Canonical paths make a temporary folder reached through a symbolic link compare
            // equal to the profile's folder.
            openedIn.push_back(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath().toStdString());
            if (choose.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(choose);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
    };
    answer(profile);
    const auto chosen = qt.Choose(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdWString(*chosen)).canonicalFilePath(), QFileInfo(profile).canonicalFilePath());
    answer({});
    EXPECT_FALSE(qt.Choose(request).has_value());
    answer({});
    qt.Choose(
        FileDialogRequest{.save = true, .defaultExtension = L"pro", .fileName = {}, .filter = L"pro(*.pro)|*.pro||"});
    ASSERT_EQ(openedIn.size(), 3);
    const std::string folder = QFileInfo(profile).canonicalPath().toStdString();
    // The first dialog has no chosen file yet, so it does not open in the profile's folder.
    EXPECT_NE(openedIn[0], folder);
    EXPECT_EQ(openedIn[1], folder);
    EXPECT_EQ(openedIn[2], folder) << "the save dialog opens there too; a cancel kept the folder";
}

TEST(Services, QtFileFilterAndHelpPath)
{
    // A description that already names its patterns is taken as it is.
    EXPECT_EQ(QtServices::QtFilter(L"pro(*.pro)|*.pro|All Files(*.*)|*.*||"), L"pro(*.pro);;All Files(*.*)");
    // Here the description names *.bin while the pattern is *.pro, so the pattern is added after
    // it.
    EXPECT_EQ(QtServices::QtFilter(L"pro(*.bin)|*.pro||"), L"pro(*.bin) (*.pro)");
    // Patterns joined by semicolons become one space-separated list in parentheses.
    EXPECT_EQ(QtServices::QtFilter(L"Firmware|*.bin;*.hex||"), L"Firmware (*.bin *.hex)");
    QtServices qt;
    // The real services refuse a relative path as the scripted ones do.
    EXPECT_FALSE(qt.Open(L"relative/Kesh.chm"));
}

} // namespace
