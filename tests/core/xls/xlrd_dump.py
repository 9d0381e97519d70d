#!/usr/bin/python3
# Prints a workbook as JSON, read by xlrd (an independent reader): sheet names, sizes, cells
# with their xlrd type and value, number formats of numeric cells, column widths, merged ranges
# and page breaks.
import json
import sys

import xlrd



def rgb(book, index):
    """Colour of a palette index as "RRGGBB"; None for automatic colours."""
    c = book.colour_map.get(index)
    return None if c is None else "%02X%02X%02X" % c


book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
out = {"datemode": book.datemode, "sheets": []}
for sh in book.sheets():
    cells = []
    for r in range(sh.nrows):
        for c in range(sh.ncols):
            cell = sh.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            item = {"r": r, "c": c, "t": cell.ctype}
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                item["v"] = repr(cell.value)
            elif cell.ctype == xlrd.XL_CELL_DATE:
                dt = xlrd.xldate.xldate_as_datetime(cell.value, book.datemode)
                item["v"] = dt.strftime("%Y-%m-%d %H:%M:%S")
            elif cell.ctype == xlrd.XL_CELL_BLANK:
                item["v"] = ""
            else:
                item["v"] = cell.value
            xf = book.xf_list[cell.xf_index]
            item["fmt"] = book.format_map[xf.format_key].format_str
            font = book.font_list[xf.font_index]
            item["bold"] = bool(font.bold)
            item["font"] = [font.name, font.height, bool(font.italic), rgb(book, font.colour_index)]
            item["fill"] = (rgb(book, xf.background.pattern_colour_index)
                            if xf.background.fill_pattern == 1 else None)
            item["borders"] = [xf.border.left_line_style, xf.border.right_line_style,
                               xf.border.top_line_style, xf.border.bottom_line_style]
            item["align"] = [xf.alignment.hor_align, xf.alignment.vert_align, xf.alignment.text_wrapped]
            cells.append(item)
    out["sheets"].append({
        "name": sh.name,
        "nrows": sh.nrows,
        "ncols": sh.ncols,
        "cells": cells,
        "widths": {str(k): v.width for k, v in sh.colinfo_map.items()},
        "heights": {str(k): v.height for k, v in sh.rowinfo_map.items() if v.height_mismatch},
        "merged": [list(m) for m in sh.merged_cells],
        "breaks": [b[0] for b in sh.horizontal_page_breaks],
    })
json.dump(out, sys.stdout, ensure_ascii=False)
