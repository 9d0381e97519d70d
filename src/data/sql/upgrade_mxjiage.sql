/*
  Start-up upgrade (run while YSDJMXST or YFDJMXST still joins the goods as an outer join): the
  document-row views with the goods joined inner, so that the last-price lookups by goods name and
  model read only that goods' rows (IDX_SPZL_SPMC, then the rows' spid index). Columns unchanged.
  Compiled into the program (SchemaSql::UpdateDbStructSteps).
*/

CREATE OR ALTER VIEW YSDJMXST (LSH, DJBH, DDH, DJLX, DJLX2, YWRQ, YSH, YX, WLDWID, WLDW, WLDWLBBH, JSRID, JSR,
                      JSRLBBH, XH, SPID, SPMC, XHGG, DW, SPLBBH, DJ, SL, JE, BZ)
AS
SELECT a.lsh, a.djbh, a.ddh, a.djlx,
       CASE a.djlx WHEN 4 THEN CAST('销售出库单' AS VARCHAR(20))
                   WHEN 5 THEN CAST('销售退货入库单' AS VARCHAR(20))
                   WHEN 6 THEN CAST('收入单' AS VARCHAR(20)) END,
       a.ywrq, a.ysh, a.yx, a.wldwid, wldwzl.dwmc, wldwzl.lbbh, a.jsrid, ygzl.ygxm, ygzl.lbbh,
       b.xh, b.spid, spzl.spmc, spzl.xhgg, spzl.dw, spzl.lbbh, b.dj,
       IIF(a.djlx = 5, -b.sl, b.sl),
       IIF(a.djlx = 5, -b.je, b.je),
       b.bz
FROM xsdcb b
INNER JOIN xsdzb a ON b.lsh = a.lsh
INNER JOIN spzl ON b.spid = spzl.id
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id;

CREATE OR ALTER VIEW YFDJMXST (LSH, DJBH, DDH, DJLX, DJLX2, YWRQ, YSH, YX, WLDWID, WLDW, WLDWLBBH, JSRID, JSR,
                      JSRLBBH, XH, SPID, SPMC, XHGG, DW, SPLBBH, DJ, SL, JE, BZ)
AS
SELECT a.lsh, a.djbh, a.ddh, a.djlx,
       CASE a.djlx WHEN 1 THEN CAST('采购入库单' AS VARCHAR(20))
                   WHEN 2 THEN CAST('采购退货出库单' AS VARCHAR(20))
                   WHEN 3 THEN CAST('支出单' AS VARCHAR(20)) END,
       a.ywrq, a.ysh, a.yx, a.wldwid, wldwzl.dwmc, wldwzl.lbbh, a.jsrid, ygzl.ygxm, ygzl.lbbh,
       b.xh, b.spid, spzl.spmc, spzl.xhgg, spzl.dw, spzl.lbbh, b.dj,
       IIF(a.djlx = 2, -b.sl, b.sl),
       IIF(a.djlx = 2, -b.je, b.je),
       b.bz
FROM cgdcb b
INNER JOIN cgdzb a ON b.lsh = a.lsh
INNER JOIN spzl ON b.spid = spzl.id
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id;
