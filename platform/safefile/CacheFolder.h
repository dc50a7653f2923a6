// The program's folder in the saver's cache, for files that may not lie
// beside the file they belong to.
#pragma once

#include <string>

// The program's folder in the saver's cache, made where missing; empty where
// the saver has no cache folder.
std::string CacheFolder();
