// The firmware update dialog in the real program, driven with X11 input:
// opened from the main window, the version read again, a file chosen by
// typing its path into the file dialog, sent by the first click after it
// with the bar growing, the result confirmed, and the program ends. A file
// that is no firmware is told at once, and the dialog and program go on.
#include "app/firmware/FirmwareIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "tests/support/TempFolder.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using x11test::Window;
using x11test::X11Session;
using namespace std::chrono_literals;

constexpr int kRecords = 3000;

// The filled bar of the selected picture: orange.
bool Orange(unsigned rgb) { return (rgb >> 16) > 180 && ((rgb >> 8) & 0xFF) > 80 && (rgb & 0xFF) < 60; }

// Data records of 16 bytes, then the end record, each line ended by CR LF.
std::string HexText(int records)
{
    std::string text;
    char line[64];
    for (int r = 0; r < records; ++r) {
        const int address = (r * 16) & 0xFFFF;
        unsigned sum = 0x10 + static_cast<unsigned>(address >> 8) + static_cast<unsigned>(address & 0xFF);
        int n = std::snprintf(line, sizeof line, ":10%04X00", address);
        for (int i = 0; i < 16; ++i) {
            n += std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%02X", i);
            sum += static_cast<unsigned>(i);
        }
        std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
        text += line;
    }
    return text + ":00000001FF\r\n";
}

std::size_t RecordsOnKeyboard(X11Session& session)
{
    return session.Keyboard().WithState([](sim::SimDeviceState& s) { return s.firmware.size(); });
}

TEST(FirmwareX11, AFileTypedIntoTheFileDialogIsSentWithTheBarAndTheProgramEnds)
{
    const testsupport::TempFolder folder("kesh-fwx11-");
    const std::string file = folder.Path().string() + "/MipoRGB.BT_V1.0.1.bin";
    std::ofstream(file, std::ios::binary) << HexText(kRecords);

    X11Session session({.model = "Mipo", .variant = 1});
    session.Keyboard().SetVersion("Mipo;V1.0.0");
    const Window main = session.StartAndDeclineRead();
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kFirmwareButton));
    const Window dialog = session.WaitForNewWindow("firmware dialog", before);
    const auto press = [&](int id) { session.ClickItem(dialog, session.FirmwareItemRect(id)); };

    press(firmwareids::kGetVersionCaption);
    session.WaitUntil("the version text", [&] { return session.AnyPixel(dialog, {44, 79, 206, 97}, Orange); });

    session.ChooseFileByTyping(dialog, session.FirmwareItemRect(firmwareids::kOpenCaption), file);

    // Update at once: the press right after the file dialog has gone acts,
    // even when Return accepted the name with its completion list open.
    before = session.Windows();
    press(firmwareids::kUpdateCaption);
    session.WaitUntil("the transfer to start", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) { return !s.firmware.empty(); });
    });
    session.WaitUntil("the bar", [&] { return Orange(session.Pixel(dialog, 45, 161)); });
    const Window result = session.WaitForNewWindow("the result message", before);
    session.WaitUntil("every record on the keyboard", [&] {
        return session.Keyboard().WithState(
            [](sim::SimDeviceState& s) { return s.firmware.size() == std::size_t{kRecords + 1}; });
    });
    session.WaitUntil("the full bar beside the message", [&] { return Orange(session.Pixel(dialog, 300, 161)); });

    session.WaitForFocus("the result message", result);
    session.Tap(XK_Return);
    session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
}

TEST(FirmwareX11, AFileThatIsNoFirmwareIsToldAndTheDialogAndProgramGoOn)
{
    const testsupport::TempFolder folder("kesh-fwx11-");
    // A blank line between records: the library would send none of it.
    const std::string text = HexText(4);
    const std::string refused = folder.Path().string() + "/MipoRGB.BT_V1.0.2.bin";
    const std::size_t secondLine = text.find("\r\n") + 2;
    std::ofstream(refused, std::ios::binary) << text.substr(0, secondLine) << "\r\n" << text.substr(secondLine);
    const std::string good = folder.Path().string() + "/MipoRGB.BT_V1.0.1.bin";
    std::ofstream(good, std::ios::binary) << text;

    X11Session session({.model = "Mipo", .variant = 1});
    session.Keyboard().SetVersion("Mipo;V1.0.0");
    const Window main = session.StartAndDeclineRead();
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kFirmwareButton));
    const Window dialog = session.WaitForNewWindow("firmware dialog", before);

    before = session.Windows();
    session.ChooseFileByTyping(dialog, session.FirmwareItemRect(firmwareids::kOpenCaption), refused);
    const Window message = session.WaitForNewWindow("the refusal", before);
    session.WaitForFocus("the refusal", message);
    session.DoAndWaitForWindowGone("the refusal", message, [&] { session.Tap(XK_Return); });
    EXPECT_TRUE(session.ProgramRunning());
    EXPECT_EQ(RecordsOnKeyboard(session), 0u);
    const auto shown = session.Windows();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Window& w) { return w.id == dialog.id; }))
        << "the dialog stays";

    // The dialog takes a good file and sends it.
    session.ChooseFileByTyping(dialog, session.FirmwareItemRect(firmwareids::kOpenCaption), good);
    before = session.Windows();
    session.ClickItem(dialog, session.FirmwareItemRect(firmwareids::kUpdateCaption));
    const Window result = session.WaitForNewWindow("the result message", before);
    EXPECT_EQ(RecordsOnKeyboard(session), 5u);
    session.WaitForFocus("the result message", result);
    session.Tap(XK_Return);
    session.WaitUntil("the program to end", [&] { return !session.ProgramRunning(); });
}

} // namespace
