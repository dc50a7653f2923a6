/*
 * Registers the one live SkinArt when it is built and releases it when it goes; TheSkinArt hands
 * it out in between.
 */
#include "app/skin/SkinArt.h"

#include <cassert>

namespace {

SkinArt* current = nullptr;

} // namespace

SkinArt::SkinArt()
{
    assert(!current);
    current = this;
}

SkinArt::~SkinArt()
{
    if (current == this)
        current = nullptr;
}

SkinArt& TheSkinArt()
{
    assert(current);
    return *current;
}
