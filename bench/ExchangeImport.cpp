// The import of exchange files far beyond any the sibling program writes, at the size limit
// (kMaxImportFileBytes, 16 MiB), read from a file: empty lines (LF and CR LF), a misspelt
// heading on every line, one long value line, a chosen section repeated, a section not
// chosen repeated (read on trial) and lines of a thousand values.  Goal: each refused or
// imported in under a second, within a few tens of MB; peak memory is measured by hand, one
// case at a time: /usr/bin/time -v ExchangeImport --benchmark_filter='BM_ImportAtTheLimit/0$'.
// Measured (Release, 8 cores at load average 15 to 18; peak RSS of the whole program, which
// takes 4 MB without an import), before the lines were read as they come, one run each:
//   empty lines 15.1 s 545 MB, CR LF 9.8 s 283 MB, misspelt headings 2.3 s 87 MB, one long
//   line 39 ms 39 MB, a chosen section 3.0 s 152 MB, a section not chosen 4.2 s 152 MB, lines
//   of values 0.56 s 39 MB;
// after, three runs each: empty lines 133 to 164 ms, CR LF 74 to 92 ms, misspelt headings 77
//   to 144 ms, one long line 78 to 121 ms, a chosen section 73 to 141 ms, a section not chosen
//   86 to 165 ms, lines of values 75 to 128 ms; 22 MB each (the file's 16 MB and the stages).
#include <benchmark/benchmark.h>

#include <string>

#include "exchange/ExchangeFile.h"
#include "model/ResetInput.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace {

using namespace vek;

// The text repeated up to the size limit, after head.  Made in place, so that making it takes
// no more memory than the file it becomes.
std::string UpToTheLimit(const std::string& head, const std::string& unit) {
  std::string bytes;
  bytes.reserve(kMaxImportFileBytes);
  bytes = head;
  while (bytes.size() + unit.size() <= kMaxImportFileBytes) bytes += unit;
  return bytes;
}

std::string Repeated(const std::string& line, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) text += line;
  return text;
}

// A force table with 109 points on each of the four members and its three end blocks.
std::string ForceSection() {
  std::string text = "本体断面力(1-1断面)\r\nFrameO\r\n";
  for (int m = 0; m < 4; ++m) text += "member\r\n109\r\n" + Repeated("p\r\n0.5\r\n12.5\r\n-3\r\n40\r\n", 109);
  for (const char* keyword : {"MForce", "SForce", "MForceS"})
    text += std::string(keyword) + "\r\n" + Repeated("end\r\n1\r\n2\r\n3\r\n", 16);
  return text;
}

const char* const kCases[] = {"empty lines", "CR LF", "misspelt headings", "one long line",
                              "a chosen section", "a section not chosen", "lines of values"};

std::string Case(int kind) {
  const std::string weights = "単位体積重量\r\n19\r\n24.5\r\n";
  switch (kind) {
    case 0: return UpToTheLimit(weights, "\n");
    case 1: return UpToTheLimit(weights, "\r\n");
    case 2: return UpToTheLimit(weights, "剛域寸法(m)\r\n");
    case 3: {
      std::string bytes = UpToTheLimit(weights, "1");
      bytes.replace(bytes.size() - 2, 2, "\r\n");
      return bytes;
    }
    case 4: return UpToTheLimit(weights, "剛域寸法\r\n" + Repeated("0.25\r\n", 8));
    case 5: return UpToTheLimit(weights, ForceSection());
    default: return UpToTheLimit(weights, "0" + Repeated(",0", 999) + "\r\n");
  }
}

void BM_ImportAtTheLimit(benchmark::State& state) {
  ResetAllInput(2);
  const int kind = static_cast<int>(state.range(0));
  state.SetLabel(kCases[kind]);
  const std::string path = JoinPath(ProgramFolder(), "bench-import.pzd");
  if (!WriteFile(path, Case(kind))) {
    state.SkipWithError("the file cannot be written");
    return;
  }
  int items[kImportItemCount];
  for (int& item : items) item = 1;
  items[14] = 0;  // the forces of the section not chosen
  int imported = 0;
  for (auto _ : state) {
    CExchangeFile file(0, items);
    imported = file.ImportFile(path);
  }
  state.counters["imported"] = imported;
  RemoveFile(path);
}
BENCHMARK(BM_ImportAtTheLimit)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
