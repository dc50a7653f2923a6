// Where a file being saved or read lies.
#pragma once

#include <string>

// The folder of path: where the files made beside it go.
std::string FolderOf(const std::string& path);

// The file a write to path reaches: every link at its end followed, each
// relative one from the folder the link lies in. It need not exist yet (a
// dangling link names the file to create). Empty when the links never end.
std::string FinalTarget(std::string path);

// The path that leads to the open file fd itself, whatever names it has.
std::string DescriptorPath(int fd);
