// How a profile load or save ended. Whatever the reason, a failed load
// changes nothing and a failed save leaves the previous file as it was.
#pragma once

enum class ProfileStatus {
    Done,
    Unreadable,   // load: the file cannot be read, is not well-formed XML or holds no profile
    ListTooLong,  // load: a list of the file has more items than a list of the program may
    TooLarge,     // load: the file, or what it holds saved again, passes the bound on a profile's size;
                  // save: the state would
    NotWritten,   // save: the file could not be written
    InUse,        // another program held the file's lock for longer than a load or save waits
    CutShort,     // load: the file ends before its document does, as a write of it cut short leaves
};
