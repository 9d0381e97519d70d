#pragma once
// Column set of a grid: which field each column shows, its caption, order, width, alignment, type,
// show and fill state, decimals, and the grid's sort state. Windows fill it from a default layout,
// overlay the user's layout file, build their grids from it and save it back on closing.

#include "core/foundation/records.h"
#include "core/foundation/routines.h"

#include <QString>
#include <vector>

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

struct TColInfo_zv {
  QString DbZdm;  // field name; also the section of the layout file
  QString CxXsm;  // caption
  int Xh = 0;  // position; the set is sorted by it
  int Lk = 80;  // width in pixels
  TAlignment Dqfs = taCenter;
  TSuJuLeiXin_zv Sjlx = sjlxWb;
  TLieXianShiFangShi XSFS = lxsXianShi;
  TLieTianXieFangShi TXfs = ltxTianXie;
  int XSWS = -1;  // decimals shown; -1 where none apply
  bool SFZD = false;  // read-only
  bool CanInport = false;  // may be filled by the Excel import
};

using TColinfos_zv = std::vector<TColInfo_zv>;

// Widest column a grid shows; wider columns are cut in the set itself when a grid is filled.
constexpr int kMaxColWidth = 450;

class TCols_zv {
 public:
  TColinfos_zv ColInfos;
  int FSuoDinLieSu = 0;  // locked columns at the left
  TStrArr_zv SortFields;
  TStrArr_zv SortValues;
  QString SortField;
  QString SortValue;
  TSortType SortType = SingleFieldSort;

  int SuoDinLieSu() const { return FSuoDinLieSu; }
  void SetSuoDinLieSu(int value) { FSuoDinLieSu = value; }

  int ColCount() const { return static_cast<int>(ColInfos.size()); }
  int GetColsCount() const { return ColCount(); }

  // "select f1,f2"; "select" for an empty set.
  QString GetSql() const;
  // "select a.f1,a.f2".
  QString GetSqlHadA() const;
  // First entry whose field name / caption equals the argument without regard to case; -1 when none.
  int IndexOfDbZdm(const QString& name) const;
  int IndexOfCxXsm(const QString& caption) const;

  // Title click: single-field sort switches to the field ascending or flips its direction; multi-field
  // sort flips the field's direction when it is one of the sort fields (else false, nothing changes).
  bool SetSort(const QString& FdName);
  // Sorts ColInfos by Xh; entries with equal Xh keep their relative order.
  void SetSortByXh();
  // Cuts every width above kMaxColWidth; done whenever a grid is filled.
  void CapWidths();

  // The layout file as text, exactly as SaveToFile writes it.
  QString LayoutText() const;
  // Writes the layout file whole (replacing the old one only when complete); false when it failed.
  bool SaveToFile(const QString& fileName) const;
  // Overlays a layout file on the default layout this set holds; a missing file changes nothing.
  void SetFromFile(const QString& fileName);
  void SetFromText(const QString& text);
};

// "asc"/"desc" compared without regard to case.
bool IsAscValue(const QString& value);
bool IsDescValue(const QString& value);
// "asc" becomes "desc", anything else "asc".
QString FlipSortValue(const QString& value);
