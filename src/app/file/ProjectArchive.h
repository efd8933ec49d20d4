// The byte archive of the project file: 32-bit signed ints and IEEE binary64 doubles, both
// little-endian, and raw byte blocks, written and read in the order called with no framing.
// One archive either stores (appends to a byte string) or loads (reads from a byte range); the
// project layout is written once against it and runs in both directions.
//
// Loading never reads past the end: an item that the data do not hold completely leaves its
// target unchanged and marks the archive as truncated, and every later item does the same.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vek {

class ProjectArchive {
 public:
  // A storing archive that appends to out.
  explicit ProjectArchive(std::string& out);
  // A loading archive over data (not owned; must outlive the archive).
  explicit ProjectArchive(std::string_view data);

  bool IsLoading() const { return out_ == nullptr; }
  bool IsStoring() const { return out_ != nullptr; }

  // One item each.  Storing writes the value; loading overwrites it when the bytes are there.
  void Int(int& v);
  void Double(double& v);
  void Ints(int* v, int n);
  void Doubles(double* v, int n);
  // Several fields in the order listed.
  void Ints(std::initializer_list<int*> fields);
  void Doubles(std::initializer_list<double*> fields);
  // n raw bytes of a buffer (the buffer holds at least n bytes).
  void Bytes(char* buf, std::size_t n);
  // The first n bytes of a CP932 text field of more than n bytes, stored as they are.  Loading
  // a text that fills all n bytes drops a lone lead byte at its end, so that the text never
  // ends inside a two-byte character.
  void Text(char* buf, std::size_t n);
  // An int or n doubles that carry no meaning: storing writes zeros, loading drops them.
  void DroppedInt();
  void DroppedDoubles(int n);

  // Loading: true once an item ran past the end of the data.
  bool Truncated() const { return truncated_; }
  // Loading: bytes not read yet.
  std::size_t Remaining() const { return data_.size() - pos_; }
  // Loading: how many of the doubles read were not numbers (NaN or infinite).  They are kept
  // as read; the caller names and reports them.
  int NonFiniteCount() const { return nonFinite_; }

 private:
  // Loading: the next n bytes, or nullptr (and truncated) when fewer are left.
  const unsigned char* Take(std::size_t n);

  std::string* out_ = nullptr;
  std::string_view data_;
  std::size_t pos_ = 0;
  bool truncated_ = false;
  int nonFinite_ = 0;
};

}  // namespace vek
