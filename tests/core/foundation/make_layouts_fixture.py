#!/usr/bin/python3
"""Writes default_layouts.txt, the expected dump of every default column layout.

Reads the Markdown listing of the layouts on stdin: a line "`Name` — used by: ... Sort: FIELD DIR."
("Sort: - ." for none) starts a layout; each following "- FIELD "caption" type, show, fill, decimals[, flags]"
line is a column. Decimal places named by a settings field are written as the values the test sets:
unit prices 7, quantities 8, amounts 9.

    /usr/bin/python3 make_layouts_fixture.py < layouts.md > default_layouts.txt
"""
import re
import sys

TYPES = {"integer": 0, "text": 1, "decimal": 2, "date": 3, "date-time": 4, "Boolean": 5}
SHOW = {"shown": 0, "hidden": 1, "always shown": 2, "always hidden": 3}
FILL = {"filled": 0, "not filled": 1, "must fill": 2, "never filled": 3}
DECIMALS = {"-": -1, "`DanJiaXiaoSu`": 7, "`SuLiangXiaoSu`": 8, "`JinEXiaoSu`": 9}

head = re.compile(r"^`(DefCols\w+)` — used by: .*Sort: (.*)\.\s*$")
col = re.compile(r'^- (\S+) "([^"]*)" (.*)$')

out = []
count = 0
for line in sys.stdin:
    line = line.rstrip("\n")
    m = head.match(line)
    if m:
        sort = m.group(2).strip()
        field, value = ("", "") if sort == "-" else sort.split()
        out.append(f"layout {m.group(1)} sort={field} {value} fields={field} values={value} type=0")
        count += 1
        continue
    m = col.match(line)
    if not m or not out:
        continue
    parts = [p.strip() for p in m.group(3).split(",")]
    sjlx, xsfs, txfs, dec = TYPES[parts[0]], SHOW[parts[1]], FILL[parts[2]], parts[3]
    xsws = DECIMALS[dec] if dec in DECIMALS else int(dec)
    flags = set(parts[4:])
    unknown = flags - {"left", "read-only", "importable", "not importable"}
    if unknown:
        sys.exit(f"unknown flag {unknown} in: {line}")
    dqfs = 0 if "left" in flags else 2
    sfzd = 1 if "read-only" in flags else 0
    imp = 1 if "importable" in flags else 0
    out.append(f"  {m.group(1)}|{m.group(2)}|xh=0|lk=80|dqfs={dqfs}|sjlx={sjlx}|xsfs={xsfs}|txfs={txfs}"
               f"|xsws={xsws}|sfzd={sfzd}|imp={imp}")

sys.stdout.write("\n".join(out) + "\n")
sys.stderr.write(f"{count} layouts, {sum(1 for l in out if l.startswith('  '))} columns\n")
