// The program's own temporary files beside a file being saved, and the
// clearing away of those that saves killed part way left behind.
#pragma once

#include <string>
#include <sys/types.h>

// A file made in a folder, open for reading and writing. It has no name where
// the file system offers unnamed files, so it vanishes with its process
// however that ends. Elsewhere, and once it needs a name to be renamed, its
// name is ".kesh-save-PID-RANDOM.tmp": short, to fit beside a file of the
// longest name the file system takes, and with the process that made it, so
// that one left by a process that is gone is known as such.
class SaveTemporary {
public:
    SaveTemporary(const std::string& folder, mode_t mode);
    // Closes the file and removes its temporary name.
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    // Gives the file the name path too; false, with errno EEXIST, where that
    // name is taken.
    bool LinkAs(const std::string& path);
    // Closes the file and renames it over path; false, with the file gone,
    // when a step fails.
    bool RenameOver(const std::string& path);

private:
    bool TakeTemporaryName();

    std::string folder_;
    std::string name_;  // empty while the file has no temporary name
    int fd_ = -1;
};

// The folder of path: where the files made beside it go.
std::string FolderOf(const std::string& path);

// Removes from folder the temporary files that saves of processes now gone
// left there: only regular files named as above whose process no longer
// exists. A pid taken again by another process keeps its file a while longer.
void RemoveLeftoversOfKilledSaves(const std::string& folder);
