/*
 * Closes a descriptor when its single owner goes; -1 means none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace orvanta {

// Owns an open file.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    // The former file passes to the other object, whose destruction closes it.
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }

  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace orvanta
