#include "model/RebarTable.h"

namespace vek {

const int RebarSizeTable[kRebarSizes] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
const double RebarAreaTable[kRebarSizes] = {0.3167, 0.7133, 1.267, 1.986, 2.865, 3.871, 5.067,
                                            6.424,  7.942,  9.566, 11.4,  13.4,  20.27};

int RebarSizeIndex(int diameter) {
  for (int i = 0; i < kRebarSizes; ++i) {
    if (RebarSizeTable[i] == diameter) return i;
  }
  return 0;
}

int RebarSizeAt(int index) {
  return (index >= 0 && index < kRebarSizes) ? RebarSizeTable[index] : 0;
}

double RebarNominalArea(int diameter) { return RebarAreaTable[RebarSizeIndex(diameter)]; }

}  // namespace vek
