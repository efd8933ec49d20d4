// The bounds the project reader holds the records to, held on the way in and out as well: a
// save never writes what its own reader would refuse, and an import never leaves it.  The
// cases come from the reader's own list (RecordIntBounds), so a bound added there is tested
// here without a new row.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ProjectTestSupport.h"
#include "app/file/ProjectFile.h"
#include "exchange/ExchangeFile.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RecordBounds.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"

namespace vek {
namespace {

using test::ProjectFileFixture;

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The bounded integers of fresh records, with one arbitrary dead load in the first case so that
// its member code and direction are on the list too; with the print kind of the output
// settings when withOutput (the save's list; an import sees the records only).
std::vector<RecordIntBound> Bounds(const ResetSettings& settings, OutputSettingsRecord& output,
                                   bool withOutput = true) {
  ResetProjectRecords(settings, output);
  ArbDeadLoad[0].Count = 1;
  return RecordIntBounds(withOutput ? &output : nullptr);
}

// Values outside a bound: just below and above its range, the ends of the int range, and for a
// code with gaps (the arbitrary-load member) a value in a gap.
std::vector<int> OutsideValues(const RecordIntBound& b) {
  std::vector<int> v{b.Lo - 1, b.Hi + 1, INT_MIN, INT_MAX};
  if (b.Accept) {
    for (int x = b.Lo; x <= b.Hi; ++x)
      if (!b.Accept(x)) {
        v.push_back(x);
        break;
      }
  }
  return v;
}

// What an import file holds of a bounded integer, where the import takes one: the file with
// the value's text at its place.
struct ImportedBound {
  const char* item;
  std::string (*file)(const std::string& value);
};
const ImportedBound kImportedBounds[] = {
    {"横断方向併列台数",
     [](const std::string& v) {
       return Join({"ｳｨﾝｸﾞに作用する活荷重", "0", v, "45", "100", "100", "1.8"});
     }},
};

const ImportedBound* ImportedBoundOf(const char* item) {
  for (const ImportedBound& i : kImportedBounds)
    if (std::strcmp(i.item, item) == 0) return &i;
  return nullptr;
}

int Import(const std::string& text, std::string& message) {
  int items[kImportItemCount];
  for (int& i : items) i = 1;
  CExchangeFile file(0, items);
  const int result = file.ImportText(text, "bounds.pzd");
  message = file.ErrorMessage();
  return result;
}

// A save refuses every value its reader refuses, naming the field, and leaves the older file
// as it was; the reader refuses the same bytes naming the same field.  Formerly the save
// wrote them without a word and the next 開く refused the project.
TEST_F(ProjectFileFixture, ASaveRefusesWhatItsReaderRefusesNamingTheField) {
  const std::string path = Path("bounds.dvs");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));
  const std::vector<RecordIntBound> bounds = Bounds(settings_, output_);
  ASSERT_GT(bounds.size(), 30u);
  for (const RecordIntBound& b : bounds) {
    for (int value : OutsideValues(b)) {
      SCOPED_TRACE(Cp932ToUtf8(b.Item) + " " + std::to_string(value));
      Bounds(settings_, output_);
      *b.Value = value;
      const ProjectFileResult saved = SaveProject(path, output_);
      EXPECT_EQ(saved.Status, ProjectFileStatus::ValueOutOfRange);
      EXPECT_NE(saved.Message.find("「" + std::string(b.Item) + "」の値が範囲外です"), std::string::npos)
          << Cp932ToUtf8(saved.Message);
      EXPECT_NE(saved.Message.find("保存できませんでした。"), std::string::npos);
      std::string now;
      ASSERT_TRUE(ReadFile(path, now));
      EXPECT_TRUE(now == old);
      // The reader refuses those bytes by the same name.
      const std::string bytes = WriteProjectBytes(output_);
      ResetProjectRecords(settings_, output_);
      std::string detail;
      EXPECT_EQ(ReadProjectBytes(bytes, 2, output_, &detail), ProjectFileStatus::ValueOutOfRange);
      EXPECT_EQ(detail, b.Item);
    }
  }
  // The reals the reader holds: the factor of a case in use, the covers.
  struct Real {
    const char* item;
    void (*spoil)();
  } const reals[] = {
      {"割増し係数", [] { LoadCase.CaseCount = 2; LoadCase.Factor[1] = 0.0; }},
      {"かぶり", [] { RebarArrange.CoverEnd[0][3] = -1.0; }},
      {"かぶり", [] { RebarArrange.Cover2Span[1][9] = 10000.5; }},
      {"かぶり", [] { RebarArrange.CoverHaunch = std::nan(""); }},
  };
  for (const Real& r : reals) {
    SCOPED_TRACE(Cp932ToUtf8(r.item));
    ResetProjectRecords(settings_, output_);
    r.spoil();
    const ProjectFileResult saved = SaveProject(path, output_);
    EXPECT_EQ(saved.Status, ProjectFileStatus::ValueOutOfRange);
    EXPECT_NE(saved.Message.find("「" + std::string(r.item) + "」の値が範囲外です"), std::string::npos);
    std::string now;
    ASSERT_TRUE(ReadFile(path, now));
    EXPECT_TRUE(now == old);
  }
  // The message in full, for the vehicles of the wing live load.
  ResetProjectRecords(settings_, output_);
  WingLiveLoad.VehicleCount = 4;
  EXPECT_EQ(SaveProject(path, output_).Message,
            "「" + path + "」\n\n「横断方向併列台数」の値が範囲外です（0～3）。保存できませんでした。"
                          "入力画面で値を確認してください。保存先のファイルは変更されていません。");
}

// Every bounded integer of the reader's list, out of its range through an import: where the
// import takes it, each value is refused (the field or the line named, nothing changed) or, if
// accepted, saves and opens again holding it; where it does not, an import can never leave it
// out of range: even one already so (which no editor or file gives) refuses the import that
// would keep it, naming the field.
TEST_F(ProjectFileFixture, OutOfRangeImportValuesAreRefusedOrReopenAfterSaving) {
  const std::string path = Path("imported.dvs");
  const std::vector<RecordIntBound> bounds = Bounds(settings_, output_, false);
  int imported = 0;
  for (const RecordIntBound& b : bounds) {
    SCOPED_TRACE(Cp932ToUtf8(b.Item));
    std::string message;
    if (const ImportedBound* in = ImportedBoundOf(b.Item)) {
      ++imported;
      std::vector<std::string> values{"4", "-5", "2147483647", "-2147483648", "2.5", "1e10", "0", "1", "3",
                                      std::to_string(b.Lo - 1), std::to_string(b.Hi + 1)};
      for (const std::string& v : values) {
        SCOPED_TRACE(v);
        Bounds(settings_, output_);
        const int before = *b.Value;
        if (Import(in->file(v), message) == 0) {
          EXPECT_EQ(*b.Value, before);
          EXPECT_TRUE(message.find("「" + std::string(b.Item) + "」の値が範囲外です") != std::string::npos ||
                      message.find(" 行目：整数でない値です。") != std::string::npos)
              << Cp932ToUtf8(message);
          continue;
        }
        const int value = *b.Value;
        EXPECT_GE(value, b.Lo);
        EXPECT_LE(value, b.Hi);
        const ProjectFileResult saved = SaveProject(path, output_);
        ASSERT_TRUE(saved.Ok()) << Cp932ToUtf8(saved.Message);
        const ProjectFileResult opened = OpenProject(path, settings_, output_);
        ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
        EXPECT_EQ(*b.Value, value);
      }
    }
    // Already out of range before an import of another section: the import is refused.
    Bounds(settings_, output_);
    const double gamma = MatUnitWeight.Gamma[1];
    *b.Value = b.Hi + 1;
    EXPECT_EQ(Import(Join({"単位体積重量", "19.5", "24.5"}), message), 0);
    EXPECT_NE(message.find("「" + std::string(b.Item) + "」の値が範囲外です"), std::string::npos)
        << Cp932ToUtf8(message);
    EXPECT_EQ(MatUnitWeight.Gamma[1], gamma);
    EXPECT_EQ(*b.Value, b.Hi + 1);
  }
  // Every row of the import's table is a bound of the reader.
  EXPECT_EQ(imported, static_cast<int>(std::size(kImportedBounds)));
}

// The vehicles of the wing live load where the wing calculation takes them (NEXCO, a wing
// with live load): the import holds them to the editor's 1..3, as it holds the wing conditions.
TEST_F(ProjectFileFixture, ImportedVehiclesMeetTheEditorWhereTheWingTakesThem) {
  DesignCond.WingStandard = StandardNexco;
  DimWing[0].Dim[WingH1] = 2.0;  // wing 0 exists
  WingCond[0].LiveLoadOn = 1;
  ASSERT_TRUE(HasWing(0));
  std::string message;
  const std::string file = kImportedBounds[0].file("0");
  EXPECT_EQ(Import(file, message), 0);
  EXPECT_NE(message.find("併列台数"), std::string::npos) << Cp932ToUtf8(message);
  EXPECT_NE(message.find("1 ～ 3"), std::string::npos) << Cp932ToUtf8(message);
  EXPECT_EQ(WingLiveLoad.VehicleCount, 3);
  EXPECT_EQ(Import(kImportedBounds[0].file("2"), message), 1) << Cp932ToUtf8(message);
  EXPECT_EQ(WingLiveLoad.VehicleCount, 2);
}

}  // namespace
}  // namespace vek
