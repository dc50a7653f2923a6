// The one-per-program setting the skinned window tests run in: the Qt
// application, the GUI platform and the application object with its fonts
// and brush, set up before the first test and released after the last, with
// the program's art installed by the given function.
#pragma once

#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/GuiPlatform.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class SkinnedWindowEnvironment : public ::testing::Environment {
public:
    explicit SkinnedWindowEnvironment(void (*installArt)()) : installArt_(installArt) {}

    void SetUp() override
    {
        qt_ = std::make_unique<QtTestApp<QApplication>>();
        platform_ = std::make_unique<GuiPlatform>();
        app_ = std::make_unique<CQerlApp>();
        app_->CreateDrawingResources();
        installArt_();
    }
    void TearDown() override
    {
        app_.reset();
        platform_.reset();
        qt_.reset();
    }

private:
    void (*installArt_)();
    std::unique_ptr<QtTestApp<QApplication>> qt_;
    std::unique_ptr<GuiPlatform> platform_;
    std::unique_ptr<CQerlApp> app_;
};

} // namespace testsupport
