// Why a save or a read of a file failed, where its user is to be told more
// than that it did.
#pragma once

enum class FileTrouble {
    None,
    Failed,    // it could not be read or written
    TooLarge,  // read: it holds more bytes than allowed
    InUse,     // another program held its lock longer than a save or a read waits
};
