// The fixture of the exchanges against the simulated keyboard: a keyboard
// on a private socket folder, the library connected to it, and the messages
// it posts.
#pragma once

#include "SimTestSupport.h"

#include "device/KeshKBHWI.h"

#include <vector>

namespace simtest {

using Reports = std::vector<sim::Report>;

class ExchangeTest : public ::testing::Test {
protected:
    SimFolder folder;
    sim::SimKeyboard keyboard{sim::KeyboardIdentity("5430")};
    MessageRecorder messages;
    HWND window = platform::NewWindowHandle();
    CQerlHWI hwi;

    void SetUp() override
    {
        ASSERT_TRUE(keyboard.Start(folder.path));
        ASSERT_TRUE(hwi.__createDev());
    }

    Reports Received()
    {
        EXPECT_TRUE(keyboard.Settle());
        Reports r = keyboard.Received();
        keyboard.ClearLog();
        return r;
    }

    std::vector<int> Config(int level, int key, int fill = -7)
    {
        std::vector<int> a(65536, fill);
        EXPECT_TRUE(hwi.getKeyConfiguration(level, key, a.data(), static_cast<int>(a.size())));
        return a;
    }

    void Set(int level, int key, std::vector<int> def)
    {
        def.resize(65536);
        EXPECT_FALSE(hwi.setKeyConfiguration(level, key, def.data(), static_cast<int>(def.size())));
    }
};

} // namespace simtest
