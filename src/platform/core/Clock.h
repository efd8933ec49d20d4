// Today's date and time, replaceable by tests.
#pragma once

namespace vek {

struct DateTime {
  int year, month, day, hour, minute, second;
};

// The local date and time now, or the fixed value set by SetFixedNow.
DateTime Now();

// Makes Now() return `fixed` (tests); nullptr restores the real clock.
void SetFixedNow(const DateTime* fixed);

}  // namespace vek
