/*
 * Registers a global gtest environment that builds the Qt test application and then the
 * GuiPlatform before any test runs. After all tests it destroys the platform before the
 * application it was created after.
 */
#include "tests/gui/GuiTestEnvironment.h"

#include "tests/support/QtTestApp.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        app_ = std::make_unique<testsupport::QtTestApp<QApplication>>();
        platform_ = std::make_unique<GuiPlatform>();
    }
    void TearDown() override
    {
        platform_.reset();
        app_.reset();
    }

private:
    std::unique_ptr<testsupport::QtTestApp<QApplication>> app_;
    std::unique_ptr<GuiPlatform> platform_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
