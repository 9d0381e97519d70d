#pragma once
// Building grids from a column set and reading widths and order back from them.

#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"

class DataGrid;
class QTableWidget;
class QTreeWidget;

// Implemented by the editable string grid: the column set gives it per-column alignments.
class IColAlignGrid {
 public:
  virtual ~IColAlignGrid() = default;
  virtual void SetColAlign(int column, TAlignment alignment) = 0;
};

Qt::Alignment ToQtAlignment(TAlignment alignment);

// The default layouts' widths were set for the original's smaller font. A grid on screen draws a
// default column wider by this factor of the program font: a width of 80 then holds a date and time
// ("2027-01-04 14:06:43") with the cell's margins, and so a document number or an ordinary name.
// Never below 1. Printing keeps the layouts' own widths.
double DefaultWidthScale();
// Fills `cols` from the default layout `fill` (nothing when null) with its widths scaled for the
// screen; a layout file read over it afterwards keeps the widths the operator set.
void FillScreenDefaultLayout(TCols_zv& cols, TLbzdSetProcedure fill);

// One grid column per entry in ColInfos order: title, field, width (cut to kMaxColWidth in the set
// too), shown for the shown and always-shown states, alignment; Boolean columns as check boxes;
// title clicks enabled; the set's locked columns.
void FillDbgrdCol(TCols_zv& cols, DataGrid* grid);
// List view: one column per entry (caption, width, alignment), every column shown.
void FillDbGrdCol(TCols_zv& cols, QTreeWidget* list);
// String grid: column 0 the serial number, then one column per entry that is filled or must be
// filled, caption in row 0. A grid implementing IColAlignGrid is the editable grid (serial column 51
// wide, its title its own, alignments set); a plain grid gets a 30 wide serial column titled "序号".
void FillStrGrdCol(TCols_zv& cols, QTableWidget* grid);

// For each grid column, in display order i, whose field is a column of the set: Lk = its width
// (a hidden column's last width), Xh = i.
void SetColSortandWidthFromDbGrd(TCols_zv& cols, const DataGrid* grid);
// The same by the caption in row 0 of a string grid.
void SetColSortAndWidthFromStrGrd(TCols_zv& cols, const QTableWidget* grid);
