// Rendered windows kept in the artefact folder for people to look at, named
// "<window>-<Family>.png", and the family names tests over DeviceTypes are
// named by.
#pragma once

#include "app/data/DeviceModels.h"
#include "tests/support/Artefacts.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace testsupport {

inline QString FamilyName(int deviceType)
{
    const std::string_view name = FamilyOf(deviceType)->Name;
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

// Names each instance of a test over DeviceTypes by the type's family.
inline std::string FamilyTestName(const ::testing::TestParamInfo<int>& info)
{
    return FamilyName(info.param).toStdString();
}

// More than eight colours among every seventh pixel of every seventh row.
inline void ExpectNotBlank(const QImage& frame)
{
    std::set<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7)
            colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << "a blank picture";
}

inline void KeepPicture(const QImage& frame, const char* window, int deviceType)
{
    const QString folder = ArtefactFolder();
    QDir().mkpath(folder);
    EXPECT_TRUE(frame.save(folder + "/" + window + "-" + FamilyName(deviceType) + ".png"));
}

} // namespace testsupport
