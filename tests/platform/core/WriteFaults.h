// Failures of the safe file writer for tests of any writer (header only): a full disk, a
// read-only folder or file system, a write that stops midway, without special rights.
//
//   test::ScopedWriteHooks fault(test::DiskFullAfter(100));
//   ... the writer under test fails; the previous file must stay byte for byte ...
//
// WriteFailureCases() lists the failures every writer is tested against, each with the text
// the user's message must carry.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/SafeFiles.h"

namespace vek::test {

// Sets hooks for its lifetime.
class ScopedWriteHooks {
 public:
  explicit ScopedWriteHooks(SafeWriteHooks hooks) { SetSafeWriteHooks(std::move(hooks)); }
  ~ScopedWriteHooks() { SetSafeWriteHooks({}); }
  ScopedWriteHooks(const ScopedWriteHooks&) = delete;
  ScopedWriteHooks& operator=(const ScopedWriteHooks&) = delete;
};

// The first `after` bytes are written; every write after them goes to /dev/full, so the
// writer meets the system's own "No space left on device" (ENOSPC where /dev/full is missing).
inline SafeWriteHooks DiskFullAfter(std::size_t after) {
  auto left = std::make_shared<std::size_t>(after);
  SafeWriteHooks h;
  h.write = [left](int fd, const void* data, std::size_t size) -> long {
    if (*left > 0) {
      const std::size_t n = size < *left ? size : *left;
      const long done = ::write(fd, data, n);
      if (done > 0) *left -= static_cast<std::size_t>(done);
      return done;
    }
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) {
      errno = ENOSPC;
      return -1;
    }
    const long r = ::write(full, data, size);
    const int err = errno;
    ::close(full);
    errno = err;
    return r;
  };
  return h;
}

// The first `after` bytes are written, then every write fails with err (EIO: the device or
// the process gave up midway).
inline SafeWriteHooks WriteFailsAfter(std::size_t after, int err) {
  auto left = std::make_shared<std::size_t>(after);
  SafeWriteHooks h;
  h.write = [left, err](int fd, const void* data, std::size_t size) -> long {
    if (*left == 0) {
      errno = err;
      return -1;
    }
    const std::size_t n = size < *left ? size : *left;
    const long done = ::write(fd, data, n);
    if (done > 0) *left -= static_cast<std::size_t>(done);
    return done;
  };
  return h;
}

// The temporary file beside the target cannot be created: EACCES (a folder without write
// permission), EROFS (a read-only file system).
inline SafeWriteHooks CreateFails(int err) {
  SafeWriteHooks h;
  h.create = [err](int, const char*, unsigned) {
    errno = err;
    return -1;
  };
  return h;
}

// Flushing the written bytes to the disk fails with err (a full disk seen only at the sync).
inline SafeWriteHooks SyncFails(int err) {
  SafeWriteHooks h;
  h.sync = [err](int) {
    errno = err;
    return -1;
  };
  return h;
}

// The temporary names a write tries are those of the nonces given, in turn (then of the
// nonces after the last): a test knows where the write puts its temporary file.
inline SafeWriteHooks NoncesInTurn(std::vector<std::uint32_t> nonces) {
  auto next = std::make_shared<std::size_t>(0);
  SafeWriteHooks h;
  h.nonce = [nonces = std::move(nonces), next]() -> std::uint32_t {
    const std::size_t i = (*next)++;
    const std::uint32_t last = nonces.empty() ? 0 : nonces.back();
    return i < nonces.size() ? nonces[i] : last + static_cast<std::uint32_t>(i - nonces.size() + 1);
  };
  return h;
}

struct WriteFailureCase {
  const char* what;
  SafeWriteHooks hooks;
  const char* cause;  // CP932 text the message must hold
};

// The failures every writer is tested against; midway is a byte count inside the file.
inline std::vector<WriteFailureCase> WriteFailureCases(std::size_t midway) {
  return {
      {"disk full at the start", DiskFullAfter(0), "ディスクの空き容量が不足しています"},
      {"disk full midway", DiskFullAfter(midway), "ディスクの空き容量が不足しています"},
      {"disk full seen at the sync", SyncFails(ENOSPC), "ディスクの空き容量が不足しています"},
      {"folder without write permission", CreateFails(EACCES), "書き込みが許可されていません"},
      {"read-only file system", CreateFails(EROFS), "読み取り専用のファイルシステムです"},
      {"write stops midway", WriteFailsAfter(midway, EIO), "ディスクの入出力エラーです"},
  };
}

}  // namespace vek::test
