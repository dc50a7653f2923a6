// The program's own temporary files for a file being saved, and the clearing
// away of those that saves killed part way left behind.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// A file made in a folder, open for reading and writing, made with mode (less
// the umask) from the start, and locked (flock) by it for as long as it is open: a temporary
// file nobody holds is one a save left behind. It has no name where the file
// system offers unnamed files, so it vanishes with its process however that
// ends. Elsewhere, and once it needs a name to be renamed, its name is
// ".kesh-save-PID-RANDOM.tmp": short, to fit beside a file of the longest
// name the file system takes.
class SaveTemporary {
public:
    SaveTemporary(const std::string& folder, mode_t mode);
    // A file in memory, for content that is to be written elsewhere: it needs
    // no folder the saver may write.
    static std::unique_ptr<SaveTemporary> InMemory();
    // Closes the file and removes its temporary name.
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    // Gives the file the name path too; false, with errno EEXIST, where that
    // name is taken. A temporary name it had is given up.
    bool LinkAs(const std::string& path);
    // Renames the file over path, flushes the folder so the new name outlives
    // a power cut, then closes it; false, with the file gone, when a step
    // fails.
    bool RenameOver(const std::string& path);

private:
    SaveTemporary() = default;
    void OpenNamed(mode_t mode);
    bool TakeTemporaryName();

    std::string folder_;
    std::string name_;  // empty while the file has no temporary name
    int fd_ = -1;
};

// Removes from folder the temporary files that this user's saves left there
// when they were killed: a regular file of exactly the name above, the
// user's own, with no other name, that no live save holds locked. Where the
// file system takes no locks nothing is removed.
void RemoveLeftoversOfKilledSaves(const std::string& folder);
