// The main window as a desktop's window manager and task bar see it.
#include "tests/x11/X11Session.h"

#include <gtest/gtest.h>

namespace {

using x11test::Window;
using x11test::X11Session;

TEST(MainX11, TheWindowIsNamedAndCarriesTheProgramsIcon)
{
    X11Session session;
    const Window main = session.StartAndDeclineRead();
    EXPECT_EQ(session.WmName(main), "Kesh Vuzuvuvudor Software");
    EXPECT_TRUE(session.HasIcon(main));
}

} // namespace
