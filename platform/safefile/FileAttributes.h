// The extended attributes of a file, its access list among them
// ("system.posix_acl_access"), carried over to the file that replaces it.
#pragma once

#include <string>

// Makes to's extended attributes exactly from's: gives to every one from has,
// with its value, and removes every one to has that from lacks (an access
// list a new file took from its folder's default). False where one cannot be
// given or removed (a "security." attribute needs a privilege, the file
// system takes none) or the names or values cannot be read; a file system
// without attributes has none to give or remove.
bool CopyAttributes(int from, int to);

// The value of fd's attribute name into value; false, with errno set, where
// fd has none (ENODATA), its file system takes none (ENOTSUP) or it cannot be
// read.
bool AttributeValue(int fd, const char* name, std::string& value);
