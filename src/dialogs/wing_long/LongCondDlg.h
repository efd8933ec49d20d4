// The design conditions of the longitudinal direction (縦方向 > 設計条件): the block with its
// length and subgrade reaction, the earth-cover profile along the culvert and the switch of the
// arbitrary loads on the first tab; on a pile foundation the piles with their distances and
// spring constants on the second tab, with a strip that draws the block and the piles.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/LoadFigureSheet.h"
#include "dialogs/wing_long/LongGrid.h"
#include "model/LongData.h"

namespace vek {

enum LongCondIds : int {
  IdcLongCondTab = 1235,
  IdcLongPrev = 1016,
  IdcLongNext = 1017,
  IdcLongDelete = 1236,
  IdcLongInsert = 1237,
  // First tab.
  IdcLongArbLoad = 1294,
  IdcLongBlockCount = 1295,
  IdcLongBlockSpin = 1296,
  IdcLongCoverCount = 1297,
  IdcLongCoverSpin = 1298,
  IdcLongBlockGrid = 1054,
  IdcLongCoverGrid = 1055,
  IdcLongCoverFigure = 1299,
  IdcLongBlockGroup = 1401,
  IdcLongBlockLabel = 1402,
  IdcLongCoverGroup = 1403,
  IdcLongCoverLabel = 1404,
  IdcLongArbGroup = 1405,
  // Pile tab.
  IdcLongPileCount = 1395,
  IdcLongPileSpin = 1396,
  IdcLongPileGrid = 1154,
  IdcLongPileStrip = 1150,
  IdcLongPileGroup = 1406,
  IdcLongPileLabel = 1407,
};

class CLongCondDlg : public CBoxInputDlg {
 public:
  explicit CLongCondDlg(const BoxDialogHost& host);
  ~CLongCondDlg() override;

  LongDataRecord m_data{};

  int SaveAndClose(int endCode) override;
  bool HasPiles() const { return piles_; }
  int CurrentPage() const { return page_; }
  LongCountGrid& BlockGrid() { return block_; }
  LongCountGrid& CoverGrid() { return cover_; }
  LongCountGrid& PileGrid() { return pile_; }
  // Total length of the blocks as last read from the first tab (the strip's scale).
  double CachedLength() const { return cachedLength_; }
  CLoadFigureSheet* Figure() const { return figure_.get(); }
  // Where the next figure window opens (-1, -1: the top-right corner of the screen).
  int FigureLeft() const { return figureLeft_; }
  int FigureTop() const { return figureTop_; }
  // Paints the pile strip into client.
  void DrawStrip(DeviceContext& dc, const Rect& client);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int NextCommand() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  class Strip;
  void ShowPage(int page);
  void ReadBlockPage();
  void ReadPilePage();
  // 0 or 1 with the failure shown and focused (show false: only the result).
  int ValidateBlockPage(bool show);
  int ValidatePilePage();
  double TotalLength() const;
  void UpdateButtons();
  void OnDelete();
  void OnInsert();
  void ShowFigure();
  LongCountGrid& ActiveGrid();
  // Applies count n of the cover points or piles (count edit id), asking first when a lower
  // count hides points or piles holding values; false when the user keeps them.
  bool ChangeCount(int id, int n);
  int ActiveCountId() const;

  bool piles_;
  int units_;
  int page_ = 0;
  double cachedLength_ = 0.0;
  LongCountGrid block_, cover_, pile_;
  std::unique_ptr<Strip> strip_;
  std::unique_ptr<ControlHandler> tab_;
  std::unique_ptr<CNumSpin> coverSpin_, pileSpin_;
  std::unique_ptr<CLoadFigureSheet> figure_;
  int figureLeft_ = -1, figureTop_ = -1;
};

}  // namespace vek
