// The extended attributes of a file, its access list among them
// ("system.posix_acl_access"), carried over to the file that replaces it.
#pragma once

#include <string>

// Gives to every extended attribute from has, with its value. False where one
// cannot be given (a "security." attribute needs a privilege, the file system
// takes none) or from's cannot be read; a file system without attributes has
// none to give.
bool CopyAttributes(int from, int to);

// The value of fd's attribute name into value; false, with errno set, where
// fd has none (ENODATA), its file system takes none (ENOTSUP) or it cannot be
// read.
bool AttributeValue(int fd, const char* name, std::string& value);
