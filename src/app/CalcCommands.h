// The calculation commands of the main window: the box, the wing walls and the longitudinal
// direction.  Each first validates the input the calculation relies on; a failure shows one
// message box and posts the menu command of the dialog where the faulty value is entered.
// The calculation itself runs through a hook that the calculation library installs; an
// empty hook shows that the calculation is not available and sets no result flag.
#pragma once

#include <functional>
#include <string>

#include "calc/CalcDriver.h"
#include "model/EditorFields.h"

namespace vek {

// The calculation modes are the box driver's (CalcMode of calc/CalcDriver.h).

// The box driver (modes above) and the wing driver (0 automatic bars, 1 keep the bars).  A
// hook returns false with a message (CP932) when the calculation could not run to its end;
// the command then shows the message and leaves the results invalid.
using CalculationHook = std::function<bool(int mode, std::string& message)>;
void SetBoxCalculationHook(CalculationHook hook);
void SetWingCalculationHook(CalculationHook hook);
bool HasBoxCalculation();
bool HasWingCalculation();

// What the commands need of the main window.
class CalcCommandHost {
 public:
  virtual ~CalcCommandHost() = default;
  virtual void PostCommand(int id) = 0;        // runs after the current command returns
  virtual void RefreshResults() = 0;           // results tree from the flags
  virtual void SetErrorFocus(int wing) = 0;    // the wing a posted wing command opens on; -1 none
};

// The message shown when a calculation hook is empty (CP932).
const char* CalculationUnavailableText();

// Validates the box input (writing the derived values first) and reports the first fault;
// 1 when the box may be calculated.
int ValidateBoxInput(CalcCommandHost& host);
// Validates the wing input; on a fault the failing wing becomes the error focus.
int ValidateWingInput(CalcCommandHost& host);
// Validates the longitudinal input (faces without a bar get diameter 6, one bar, 100 mm
// cover); 1 when the longitudinal analysis may run.
int ValidateLongInput(CalcCommandHost& host);

// A box calculation refused for the approach slabs' bars posts their dialog (as the screen of
// the conditions); when that dialog then ends with OK, not left by 前 or 次, the calculation
// that was asked for goes on.  The command to post after dialog command `dialog` ended (0:
// none); the note is taken by the call, whatever the dialog, so it serves that one dialog only.
int TakeCalculationAfter(int dialog);

// A refusal that names a field opens the dialog of its command with the keyboard on that
// field.  The field for dialog command `dialog` (none named: an empty focus), and in hint
// what the refusing check says of it (its range: the hint the dialog shows there); like the
// note above, taken by the call whatever the dialog, so a dialog opened later from the menu
// opens as it always does.
FieldFocus TakeRefusedField(int dialog, std::string* hint = nullptr);
// Notes the field for the dialog of command `dialog` that a refusal outside the calculation
// commands posts (a dialog refusing what another dialog holds).
void NoteRefusedField(int dialog, const FieldFocus& focus);

// The commands.  Each returns 1 when the calculation ran and its result flag was set.  The box
// modes that keep the user's bars (CalcFullUserRebar, CalcStressesOnly) also refuse a bar
// diameter outside the bar table (CheckUsedRebarSizes), naming its place.
int CalculateBox(CalcCommandHost& host, int mode);
// After a full calculation with automatic bars: when the design could not arrange some faces
// (kStatusNoArrangement), one message names each of them (NoArrangementFaces) under
// kUnarrangedFacesText, and the positions their axial force has crushed (CrushedPositions)
// under kCrushedPositionsText.
void TellUnarrangedFaces();
inline constexpr char kUnarrangedFacesText[] =
    "自動配筋で鉄筋を配置できない照査位置があります。\n"
    "断面不足：配置できる引張鉄筋（鉄筋のあき、\n"
    "釣合鉄筋量以下）では応力度を満足しません。\n"
    "圧縮鉄筋を配置するか、断面を大きくしてください。";
inline constexpr char kCrushedPositionsText[] =
    "軸方向圧縮力が大きく、配置できる最も少ない鉄筋でも\n"
    "釣合鉄筋量を超える照査位置があります（断面不足）。\n"
    "圧縮鉄筋を加えても解消できないため、\n"
    "部材厚を大きくしてください。";
int CalculateWings(CalcCommandHost& host, int mode);
int CalculateLongitudinal(CalcCommandHost& host);

}  // namespace vek
