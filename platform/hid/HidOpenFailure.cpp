/*
 * Keeps the last open failure in one atomic, starting at None, so any thread may set or read it.
 */
#include "platform/hid/HidOpenFailure.h"

#include <atomic>

namespace platform::hid {
namespace {
std::atomic<OpenFailure> lastFailure{OpenFailure::None};
}

OpenFailure LastOpenFailure()
{
    return lastFailure.load();
}

void SetLastOpenFailure(OpenFailure failure)
{
    lastFailure.store(failure);
}

} // namespace platform::hid
