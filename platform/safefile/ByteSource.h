// Reading a file's bytes where they are needed, not all of them at once: a
// file whose content lies in a journal is read by its records (JournaledContent.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // The size bytes at at, into into; false where they cannot all be read.
    virtual bool ReadAt(std::uint64_t at, char* into, std::size_t size) const = 0;
};

// Bytes in memory.
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t at, char* into, std::size_t size) const override;

private:
    std::string_view bytes_;
};

// The bytes of an open file, as large as it is when this is made. Small
// reads come from a block read whole, so records looked for page by page
// cost a system call a block, not one each.
class DescriptorBytes final : public ByteSource {
public:
    explicit DescriptorBytes(int fd);
    ~DescriptorBytes() override;
    DescriptorBytes(const DescriptorBytes&) = delete;
    DescriptorBytes& operator=(const DescriptorBytes&) = delete;

    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t at, char* into, std::size_t size) const override;

private:
    bool ReadDirect(std::uint64_t at, char* into, std::size_t size) const;

    int fd_;
    std::uint64_t size_ = 0;
    mutable char* block_ = nullptr;
    mutable std::uint64_t blockAt_ = 0;
    mutable std::size_t blockBytes_ = 0;  // 0: none read yet
};
