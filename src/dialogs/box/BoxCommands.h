// The menu-command numbers that the box input dialogs post to the main window (previous and
// next screen) and the chains that pick them.  The numbers are the main window's
// (app/CommandIds.h); a test of the application keeps the two in step.
#pragma once

#include "model/ApproachSlab.h"

namespace vek::boxcmd {

constexpr int kDesignCond = 32819;
constexpr int kDimBox = 32776;
constexpr int kApproachSlab = 32789;
constexpr int kSiloPressure = 32836;
constexpr int kGroundSpring = 32798;
constexpr int kSupportSpring = 32800;
constexpr int kDirectFound = 32847;
constexpr int kEarthPressure = 32821;
constexpr int kUnitWeight = 32773;
constexpr int kAllowStress = 32774;
constexpr int kCheckMethod = 32822;
constexpr int kRebarArrange = 32802;
constexpr int kDesignOption = 32823;
constexpr int kAnchorCond = 32851;
constexpr int kFrameData = 32808;
constexpr int kScaling = 32818;
constexpr int kWingScaling = 32835;
// The approach slabs' bars as a screen of the conditions (the dialog of 結果 > 使用鉄筋 > 踏掛版
// with its 前 and 次 in this chain).
constexpr int kSlabRebar = 32870;

// The support dialog of a support type: 0 direct foundation, 1 ground springs, 2 support
// springs (any other type: the direct foundation).
int SupportDialogCommand(int supportType);
// The screen after the section dimensions: the approach slabs when present, else the silo
// earth pressure when it is calculated, else the support dialog of the current data.
int AfterDimensionsCommand();
// The screen before the support dialogs: the approach slabs (their bars when a slab is
// designed), the silo earth pressure or the section dimensions, by the same rule.
int BeforeSupportCommand();
// Whether the approach slabs' bars follow the approach slabs in the chain: approach slabs
// designed (field 1 of the design conditions) and a present slab designed among slabs.
bool SlabBarsFollow(const ApproachSlabRecord (&slabs)[kApproachSlabSides]);

}  // namespace vek::boxcmd
