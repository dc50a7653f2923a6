// A folder of the fuzz target's own in the temporary folder, for the files
// it writes: one per process, removed with everything in it at exit, so
// neither a fuzzing session nor the corpus replay leaves anything behind.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
        : path_((std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))).string())
    {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // A file of that name in the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
