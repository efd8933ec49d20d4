// The output dialog "出力": which report parts, which box chapters and which detail options
// the calculation report holds.  It reads the output settings of the document when it opens
// and writes them back only on OK ("計算書出力"); Cancel leaves them.  The design record sheet
// is not offered here: its setting keeps the stored value.
//
// The output settings hold the user's ticks, and the dialog keeps them for the next report of
// the session and the project file: a part it cannot offer now (no results, a wing that does
// not exist), the chapters listed while "全項目印刷" is chosen or not listed at all, and a
// detail option that does not apply keep what the user chose, though the dialog shows them
// off.  What this report writes is what the dialog shows (RunSettings).
#pragma once

#include <vector>

#include "model/DocumentCore.h"
#include "platform/gui/Dialog.h"
#include "report/ReportRun.h"
#include "ui/CHintControl.h"

namespace vek {

enum OutputDlgControl : int {
  IdcOutInput = 1327,       // "入力ﾃﾞｰﾀ"
  IdcOutBox = 1322,         // "ボックス"
  IdcOutBoxAll = 1324,      // "全項目印刷"
  IdcOutBoxPartial = 1325,  // "部分印刷"
  IdcOutWing0 = 1350,       // "左口-左ウィング"
  IdcOutWing1 = 1351,       // "左口-右ウィング"
  IdcOutWing2 = 1331,       // "右口-左ウィング"
  IdcOutWing3 = 1332,       // "右口-右ウィング"
  IdcOutLongitudinal = 1326,  // "縦方向"
  IdcOutChapters = 1219,    // the available box chapters, several rows selectable
  IdcOutDetailGroup = 1485, // "詳細出力設定"
  IdcOutAllCases = 1175,    // "全検討ケースの応力度結果を出力する"
  IdcOutBendDetail = 1176,  // "設計断面の照査で曲げ応力度の詳細を出力する"
  IdcOutHelp = 3,           // "ﾍﾙﾌﾟ(&H)"
};

// The check boxes of the wings 0..3 (their part flags: kWingPartFlag of ReportRun.h).
constexpr int kWingPartControl[4] = {IdcOutWing0, IdcOutWing1, IdcOutWing2, IdcOutWing3};

class COutputDlg : public Dialog {
 public:
  explicit COutputDlg(DocumentCore& doc, Dialog* parent = nullptr);

  // The box chapter (1..19) of each list row.
  const std::vector<int>& RowChapters() const { return rowChapter_; }
  // After OK: the output settings as the dialog showed them, which the report is written by
  // (parts without results off, the chapters of "部分印刷" only, options that apply only).
  const OutputSettingsRecord& RunSettings() const { return run_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  void OnOK() override;

 private:
  void OnBoxPart();
  void UpdateOkButton();
  void UpdateOptions();
  bool Partial() const { return ItemCheck(IdcOutBoxPartial) != 0; }
  void EnableOption(int option, bool enable);

  DocumentCore& doc_;
  std::vector<int> rowChapter_;
  // The user's ticks of the two detail options (1175, 1176), kept while they are off.
  int detailChoice_[2] = {0, 0};
  OutputSettingsRecord run_{};
  CHintButton hintAll_, hintPartial_, hintHelp_;
};

}  // namespace vek
