#pragma once
// Export of what a data grid shows to an .xls workbook.

#include <QString>

class DataGrid;

// One sheet: the titles of the visible columns in display order, then every row of the data under
// them (numbers as numbers with the decimals the grid shows, dates as dates, check boxes as 1/0).
// The target is replaced only when the workbook is complete; false with the reason in `error`.
bool ExportGridToXls(const DataGrid& grid, const QString& fileName, QString* error = nullptr);
