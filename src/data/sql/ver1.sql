/*
  Version 0 to 1 of an account-set database: the six document views, the version table and its row.
  Compiled into the program (SchemaSql::Ver1Sqls) and run by the database check, one statement at a
  time in this order; the template database does not hold these objects.
*/

CREATE OR ALTER VIEW SRDZBST (LSH, DJBH, WLDWID, JSRID, DJJE, YJJE, YJQ, YWRQ, LRSJ, LRYID, BZ, YX, SHRID,
                              YSH, SHSJ, DJLX, WLDW, WLDWLBBH, JSR, JSRLBBH, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.wldwid, a.jsrid, a.djje, a.yjje, IIF(a.yjje = a.djje, 1, 0), a.ywrq, a.lrsj,
       a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, a.djlx, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm,
       ygzl.lbbh, ygzl1.ygxm, ygzl2.ygxm
FROM xsdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id
WHERE a.djlx = 6;

CREATE OR ALTER VIEW ZCDZBST (LSH, DJBH, WLDWID, JSRID, DJJE, YJJE, YJQ, YWRQ, LRSJ, LRYID, BZ, YX, SHRID,
                              YSH, SHSJ, DJLX, WLDW, JSR, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.wldwid, a.jsrid, a.djje, a.yjje, IIF(a.yjje = a.djje, 1, 0), a.ywrq, a.lrsj,
       a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, a.djlx, wldwzl.dwmc, ygzl.ygxm, ygzl1.ygxm,
       ygzl2.ygxm
FROM cgdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id
WHERE a.djlx = 3;

CREATE OR ALTER VIEW CGDZBST (LSH, DJBH, DDH, WLDWID, JSRID, CYDWID, CYR, CYDH, YDHM, DJJE, YJJE, YJQ, YWRQ,
                              LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, DFDZ, DFDH, DFLXR, DJLX, WLXX, WLDWXX,
                              WLDW, WLDWLBBH, JSR, JSRLBBH, CYDW, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.ddh, a.wldwid, a.jsrid, a.cydwid, a.cyr, a.cydh, a.ydhm, a.djje, a.yjje,
       IIF(a.yjje = a.djje, 1, 0), a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, a.dfdz,
       a.dfdh, a.dflxr, a.djlx, a.wlxx, a.wldwxx, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm, ygzl.lbbh,
       wldwzl1.dwmc, ygzl1.ygxm, ygzl2.ygxm
FROM cgdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id
LEFT OUTER JOIN wldwzl wldwzl1 ON a.cydwid = wldwzl1.id
WHERE a.djlx = 1;

CREATE OR ALTER VIEW CGTHDZBST (LSH, DJBH, DDH, WLDWID, JSRID, CYDWID, CYR, CYDH, YDHM, DJJE, YJJE, YJQ,
                                YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, DFDZ, DFDH, DFLXR, DJLX, WLXX,
                                WLDWXX, WLDW, WLDWLBBH, JSR, JSRLBBH, CYDW, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.ddh, a.wldwid, a.jsrid, a.cydwid, a.cyr, a.cydh, a.ydhm, a.djje, a.yjje,
       IIF(a.yjje = a.djje, 1, 0), a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, a.dfdz,
       a.dfdh, a.dflxr, a.djlx, a.wlxx, a.wldwxx, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm, ygzl.lbbh,
       wldwzl1.dwmc, ygzl1.ygxm, ygzl2.ygxm
FROM cgdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id
LEFT OUTER JOIN wldwzl wldwzl1 ON a.cydwid = wldwzl1.id
WHERE a.djlx = 2;

CREATE OR ALTER VIEW XSDZBST (LSH, DJBH, DDH, WLDWID, JSRID, CYDWID, CYR, CYDH, YDHM, DJJE, YJJE, YJQ, YWRQ,
                              LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, DFDZ, DFDH, DFLXR, DJLX, WLXX, WLDWXX,
                              WLDW, WLDWLBBH, JSR, JSRLBBH, CYDW, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.ddh, a.wldwid, a.jsrid, a.cydwid, a.cyr, a.cydh, a.ydhm, a.djje, a.yjje,
       IIF(a.yjje = a.djje, 1, 0), a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, a.dfdz,
       a.dfdh, a.dflxr, a.djlx, a.wlxx, a.wldwxx, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm, ygzl.lbbh,
       wldwzl1.dwmc, ygzl1.ygxm, ygzl2.ygxm
FROM xsdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id
LEFT OUTER JOIN wldwzl wldwzl1 ON a.cydwid = wldwzl1.id
WHERE a.djlx = 4;

CREATE OR ALTER VIEW XSTHDZBST (LSH, DJBH, DDH, WLDWID, JSRID, CYDWID, CYR, CYDH, YDHM, DJJE, YJJE, YJQ,
                                YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, DFDZ, DFDH, DFLXR, DJLX, WLXX,
                                WLDWXX, WLDW, WLDWLBBH, JSR, JSRLBBH, CYDW, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.ddh, a.wldwid, a.jsrid, a.cydwid, a.cyr, a.cydh, a.ydhm, a.djje, a.yjje,
       IIF(a.yjje = a.djje, 1, 0), a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, a.dfdz,
       a.dfdh, a.dflxr, a.djlx, a.wlxx, a.wldwxx, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm, ygzl.lbbh,
       wldwzl1.dwmc, ygzl1.ygxm, ygzl2.ygxm
FROM xsdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id
LEFT OUTER JOIN wldwzl wldwzl1 ON a.cydwid = wldwzl1.id
WHERE a.djlx = 5;

CREATE TABLE VERSION_NUMBER (VER_NO    INTEGER, APP_NAME  VARCHAR(30));

insert into VERSION_NUMBER(VER_NO, APP_NAME) VALUES (1, 'zvkopul');
