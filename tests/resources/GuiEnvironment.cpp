// Text drawing needs an application object; one per test program.
#include "tests/support/QtTestApp.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<testsupport::QtTestApp<QGuiApplication>>(); }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<testsupport::QtTestApp<QGuiApplication>> app_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
