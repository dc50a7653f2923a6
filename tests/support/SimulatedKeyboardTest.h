// A test over DeviceTypes that drives a window against a simulated keyboard
// of the type: its own socket folder, the keyboard started there, and the
// application data opened on it.
#pragma once

#include "app/data/CAppData.h"
#include "sim/SimKeyboard.h"
#include "tests/sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class SimulatedKeyboardTest : public ::testing::TestWithParam<int> {
protected:
    // The keyboard of GetParam(), started; its tables as the simulator has them.
    void StartKeyboard()
    {
        deviceType = GetParam();
        keyboard = simtest::KeyboardOfType(deviceType);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->Start(folder.path));
    }
    // app opened on the keyboard, in language and at scale; the program-wide
    // data speaks the same language.
    void OpenKeyboard(const char* language, float scale)
    {
        app.DeviceType = deviceType;
        app.Language = language;
        app.Scale = scale;
        ASSERT_TRUE(app.Device.__createDev());
        TheAppData().Language = app.Language;
    }

    int deviceType = 0;
    simtest::SimFolder folder;
    std::unique_ptr<sim::SimKeyboard> keyboard;
    CAppData app;
};

} // namespace testsupport
