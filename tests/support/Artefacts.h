// Where tests keep pictures for people to look at: KESH_TEST_ARTEFACTS, or
// test-artefacts beside the build's bin folder.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace testsupport {

inline QString ArtefactFolder()
{
    const QString named = qEnvironmentVariable("KESH_TEST_ARTEFACTS");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + "/../test-artefacts" : named;
}

} // namespace testsupport
