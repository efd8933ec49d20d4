// The bounds the project file holds the input records to: every count, index and code that
// other code indexes by (cell count, standards, support type, unit system, foundation, pile,
// load-case, wheel, load and position counts, the arbitrary-load codes, the counts of the
// longitudinal record, the vehicles of the wing live load, the print kind), the factors of the
// load cases in use (not zero) and the covers (finite, 0 to 10000 mm).
//
// One set of bounds for every way data arrive or leave: the project reader refuses a file whose
// records break one, the save refuses to write such records (so that no saved project is one
// its own reader refuses), and the import refuses a file that would leave one broken.
#pragma once

#include <string>
#include <vector>

#include "model/DocumentCore.h"

namespace vek {

// One integer of the records held to the closed range Lo..Hi (and, where Accept is given, to
// the values it accepts within it).  Item: the field's Japanese name for messages (CP932).
struct RecordIntBound {
  const char* Item;
  int* Value;
  int Lo, Hi;
  bool (*Accept)(int) = nullptr;
  bool Holds() const { return *Value >= Lo && *Value <= Hi && (!Accept || Accept(*Value)); }
};

// The bounded integers of the records in the order they are checked: first those of the
// design conditions (RecordDesignCondBoundCount of them), then the rest; the member code and
// direction of an arbitrary dead load only as far as that case's count reaches (when the count
// itself lies in its range).  With output, its print kind last.
std::vector<RecordIntBound> RecordIntBounds(OutputSettingsRecord* output = nullptr);
constexpr int RecordDesignCondBoundCount = 6;

// The design conditions' bounds alone (cell count, standards, support type, unit system,
// longitudinal foundation): the values a project reader indexes by while it reads the rest.
// True when all hold; otherwise false with the item of the first that does not.
bool CheckDesignCondBounds(std::string& item);

// The box covers (both layers, end and mid-span sections, the haunch): finite and within
// 0 .. 10000 mm.
bool CoversInBounds();

// Every bound above, in order: the integers, the factors of the load cases in use, then the
// covers ("かぶり"), the print kind of output when given.  True when all hold; otherwise false
// with the item of the first that does not.
bool CheckRecordBounds(std::string& item, const OutputSettingsRecord* output = nullptr);

// The same check with the output settings, as the project file calls it.
bool CheckRecordBounds(const OutputSettingsRecord& output, std::string& item);

// A message naming the item CheckRecordBounds gave ("「横断方向併列台数」の値が範囲外です（0～3）。"),
// with the range of an integer item, CP932.
std::string RecordBoundsText(const std::string& item);

}  // namespace vek
