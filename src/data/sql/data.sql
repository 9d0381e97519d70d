/*
  The account-set database data.mdb as the template folder defzt/ holds it.

  Run by the build generator after it has created an empty UTF8 database; every new account set is
  a copy of the result. Not here, because the program adds them to every database itself:
  VERSION_NUMBER and the six document views (ver1.sql), spzl.cgsl/cgje/cgpjj, SPCRKJL.aabb and the
  procedures YYLLBB and SPJCBB (upgrade_spzl.sql, upgrade_spcrkjl.sql, upgrade_baobiao.sql).

  Conventions:
  - Amounts, prices and quantities NUMERIC(18,4).
  - Columns that postings add to (ysye = ysye + x, kcs = kcs + x, yjje = yjje + x) and the flags are
    NOT NULL DEFAULT 0: a NULL there would swallow every later posting.
  - Constraint names carry YGZL or WLDW where the entry windows tell foreign-key errors apart by the
    engine's text, which names only the constraint and the referencing table.
  - Uniqueness is always a named UNIQUE constraint, so that the engine reports
    "violation of PRIMARY or UNIQUE KEY constraint".
*/

/* ---------------------------------------------------------------- domains */

CREATE DOMAIN ID_HAO AS VARCHAR(30);
CREATE DOMAIN SANG_PIN_MIN_CEN AS VARCHAR(100);
CREATE DOMAIN SANG_PIN_XIN_HAO AS VARCHAR(100);
CREATE DOMAIN JI_LIANG_DAN_WEI AS VARCHAR(20);
CREATE DOMAIN WANG_LAI_DAN_WEI_MIN AS VARCHAR(100);
CREATE DOMAIN REN_YUAN_XIN_MIN AS VARCHAR(50);

/* ---------------------------------------------------------------- exceptions */

CREATE EXCEPTION CtrlMemberCanNotDelete 'CtrlMemberCanNotDelete';
-- Raised by the category triggers for top-level siblings (flbh null), which a UNIQUE constraint
-- over (flbh, lbmc) cannot catch; the text is the engine's own wording for a unique violation.
CREATE EXCEPTION CategoryNameNotUnique 'violation of PRIMARY or UNIQUE KEY constraint';

/* ---------------------------------------------------------------- settings and numbering */

CREATE TABLE xtsz (
  djxsw INTEGER,
  slxsw INTEGER,
  jexsw INTEGER,
  gsm VARCHAR(100),
  gsdz VARCHAR(200),
  lxr VARCHAR(50),
  dh VARCHAR(50),
  cz VARCHAR(50),
  yb VARCHAR(20),
  wz VARCHAR(100),
  yj VARCHAR(100)
);

CREATE TABLE bhgz (
  stm VARCHAR(31) NOT NULL,
  qz VARCHAR(20),
  bhw VARCHAR(10),
  CONSTRAINT PK_BHGZ PRIMARY KEY (stm),
  CONSTRAINT UNQ1_BHGZ UNIQUE (qz)
);

/* ---------------------------------------------------------------- category trees */

CREATE TABLE wldwfl (
  lbbh ID_HAO NOT NULL,
  lbmc VARCHAR(100),
  flbh ID_HAO,
  cc INTEGER,
  CONSTRAINT PK_WLDWFL PRIMARY KEY (lbbh),
  CONSTRAINT UNQ_WLDWFL_LBMC UNIQUE (flbh, lbmc),
  CONSTRAINT FK_WLDWFL_PARENT FOREIGN KEY (flbh) REFERENCES wldwfl (lbbh) ON DELETE CASCADE
);

CREATE TABLE ygfl (
  lbbh ID_HAO NOT NULL,
  lbmc VARCHAR(100),
  flbh ID_HAO,
  cc INTEGER,
  CONSTRAINT PK_YGFL PRIMARY KEY (lbbh),
  CONSTRAINT UNQ_YGFL_LBMC UNIQUE (flbh, lbmc),
  CONSTRAINT FK_YGFL_PARENT FOREIGN KEY (flbh) REFERENCES ygfl (lbbh) ON DELETE CASCADE
);

CREATE TABLE spfl (
  lbbh ID_HAO NOT NULL,
  lbmc VARCHAR(100),
  flbh ID_HAO,
  cc INTEGER,
  CONSTRAINT PK_SPFL PRIMARY KEY (lbbh),
  CONSTRAINT UNQ_SPFL_LBMC UNIQUE (flbh, lbmc),
  CONSTRAINT FK_SPFL_PARENT FOREIGN KEY (flbh) REFERENCES spfl (lbbh) ON DELETE CASCADE
);

/* ---------------------------------------------------------------- master data */

CREATE TABLE ygzl (
  id ID_HAO NOT NULL,
  ygxm REN_YUAN_XIN_MIN,
  xb VARCHAR(4),
  csrq DATE,
  rqrq DATE,
  sfzh VARCHAR(30),
  sjhm VARCHAR(50),
  dzyj VARCHAR(100),
  bz VARCHAR(200),
  lbbh ID_HAO,
  jm VARCHAR(100),
  mm VARCHAR(128),
  qx VARCHAR(500),
  kdl INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_YGZL PRIMARY KEY (id),
  -- Operators are found by name at login and in every rights check.
  CONSTRAINT UNQ_YGZL_YGXM UNIQUE (ygxm),
  CONSTRAINT FK_YGZL_YGFL FOREIGN KEY (lbbh) REFERENCES ygfl (lbbh) ON DELETE CASCADE
);

CREATE TABLE wldwzl (
  id ID_HAO NOT NULL,
  dwmc WANG_LAI_DAN_WEI_MIN,
  khh VARCHAR(100),
  zh VARCHAR(100),
  sh VARCHAR(100),
  lxr VARCHAR(50),
  lxdh VARCHAR(100),
  cz VARCHAR(50),
  lxdz VARCHAR(200),
  dzyx VARCHAR(100),
  bz VARCHAR(200),
  lbbh ID_HAO,
  jm VARCHAR(100),
  iskh INTEGER DEFAULT 0 NOT NULL,
  isgys INTEGER DEFAULT 0 NOT NULL,
  iswlgs INTEGER DEFAULT 0 NOT NULL,
  qcys NUMERIC(18,4) DEFAULT 0 NOT NULL,
  qcyf NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ysye NUMERIC(18,4) DEFAULT 0 NOT NULL,
  yfye NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT PK_WLDWZL PRIMARY KEY (id),
  CONSTRAINT FK_WLDWZL_WLDWFL FOREIGN KEY (lbbh) REFERENCES wldwfl (lbbh) ON DELETE CASCADE
);

CREATE TABLE spzl (
  id ID_HAO NOT NULL,
  spmc SANG_PIN_MIN_CEN,
  xhgg SANG_PIN_XIN_HAO,
  dw JI_LIANG_DAN_WEI,
  jj NUMERIC(18,4),
  sj NUMERIC(18,4),
  bz VARCHAR(200),
  lbbh ID_HAO,
  jm VARCHAR(100),
  qcs NUMERIC(18,4) DEFAULT 0 NOT NULL,
  kcs NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT PK_SPZL PRIMARY KEY (id),
  CONSTRAINT FK_SPZL_SPFL FOREIGN KEY (lbbh) REFERENCES spfl (lbbh) ON DELETE CASCADE
);

/* ---------------------------------------------------------------- sales and purchase documents */

-- Types 4 sales-out, 5 sales return, 6 other income. Returns are stored with positive amounts;
-- the views give them their sign.
CREATE TABLE xsdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  ddh VARCHAR(50),
  wldwid ID_HAO,
  dflxr VARCHAR(50),
  dfdh VARCHAR(100),
  dfdz VARCHAR(200),
  jsrid ID_HAO,
  cydwid ID_HAO,
  cyr VARCHAR(50),
  cydh VARCHAR(100),
  ydhm VARCHAR(50),
  djje NUMERIC(18,4) DEFAULT 0 NOT NULL,
  yjje NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  djlx INTEGER,
  wldwxx INTEGER DEFAULT 0 NOT NULL,
  wlxx INTEGER DEFAULT 0 NOT NULL,
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_XSDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_XSDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_XSDZB_WLDW FOREIGN KEY (wldwid) REFERENCES wldwzl (id),
  CONSTRAINT FK_XSDZB_CYDW_WLDW FOREIGN KEY (cydwid) REFERENCES wldwzl (id),
  CONSTRAINT FK_XSDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_XSDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_XSDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

CREATE TABLE xsdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  spid ID_HAO,
  dj NUMERIC(18,4),
  sl NUMERIC(18,4),
  je NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_XSDCB_XSDZB FOREIGN KEY (lsh) REFERENCES xsdzb (lsh) ON DELETE CASCADE,
  CONSTRAINT FK_XSDCB_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);

-- Types 1 purchase-in, 2 purchase return, 3 other expense.
CREATE TABLE cgdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  ddh VARCHAR(50),
  wldwid ID_HAO,
  dflxr VARCHAR(50),
  dfdh VARCHAR(100),
  dfdz VARCHAR(200),
  jsrid ID_HAO,
  cydwid ID_HAO,
  cyr VARCHAR(50),
  cydh VARCHAR(100),
  ydhm VARCHAR(50),
  djje NUMERIC(18,4) DEFAULT 0 NOT NULL,
  yjje NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  djlx INTEGER,
  wldwxx INTEGER DEFAULT 0 NOT NULL,
  wlxx INTEGER DEFAULT 0 NOT NULL,
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_CGDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_CGDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_CGDZB_WLDW FOREIGN KEY (wldwid) REFERENCES wldwzl (id),
  CONSTRAINT FK_CGDZB_CYDW_WLDW FOREIGN KEY (cydwid) REFERENCES wldwzl (id),
  CONSTRAINT FK_CGDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_CGDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_CGDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

CREATE TABLE cgdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  spid ID_HAO,
  dj NUMERIC(18,4),
  sl NUMERIC(18,4),
  je NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_CGDCB_CGDZB FOREIGN KEY (lsh) REFERENCES cgdzb (lsh) ON DELETE CASCADE,
  CONSTRAINT FK_CGDCB_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);

/* ---------------------------------------------------------------- receipt and payment settlements */

CREATE TABLE skdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  wldwid ID_HAO,
  jsrid ID_HAO,
  ssje NUMERIC(18,4),
  dzje NUMERIC(18,4),
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_SKDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_SKDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_SKDZB_WLDW FOREIGN KEY (wldwid) REFERENCES wldwzl (id),
  CONSTRAINT FK_SKDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_SKDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_SKDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

-- xsdlsh names a row of xsdzb; it is checked by the audit, not by a key, so that the delete service
-- keeps its own messages.
CREATE TABLE skdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  xsdlsh VARCHAR(30),
  skje NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_SKDCB_SKDZB FOREIGN KEY (lsh) REFERENCES skdzb (lsh) ON DELETE CASCADE
);

CREATE TABLE fkdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  wldwid ID_HAO,
  jsrid ID_HAO,
  sfje NUMERIC(18,4),
  dzje NUMERIC(18,4),
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_FKDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_FKDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_FKDZB_WLDW FOREIGN KEY (wldwid) REFERENCES wldwzl (id),
  CONSTRAINT FK_FKDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_FKDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_FKDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

CREATE TABLE fkdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  cgdlsh VARCHAR(30),
  fkje NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_FKDCB_FKDZB FOREIGN KEY (lsh) REFERENCES fkdzb (lsh) ON DELETE CASCADE
);

/* ---------------------------------------------------------------- warehouse documents */

CREATE TABLE sprkdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  jsrid ID_HAO,
  rksm VARCHAR(200),
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_SPRKDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_SPRKDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_SPRKDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_SPRKDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_SPRKDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

CREATE TABLE sprkdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  spid ID_HAO,
  sl NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_SPRKDCB_SPRKDZB FOREIGN KEY (lsh) REFERENCES sprkdzb (lsh) ON DELETE CASCADE,
  CONSTRAINT FK_SPRKDCB_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);

CREATE TABLE spckdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  jsrid ID_HAO,
  cksm VARCHAR(200),
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_SPCKDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_SPCKDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_SPCKDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_SPCKDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_SPCKDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

CREATE TABLE spckdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  spid ID_HAO,
  sl NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_SPCKDCB_SPCKDZB FOREIGN KEY (lsh) REFERENCES spckdzb (lsh) ON DELETE CASCADE,
  CONSTRAINT FK_SPCKDCB_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);

CREATE TABLE ckpddzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  jsrid ID_HAO,
  pdsm VARCHAR(200),
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_CKPDDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_CKPDDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_CKPDDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_CKPDDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_CKPDDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

-- sysl: quantity gained, negative when lost.
CREATE TABLE ckpddcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  spid ID_HAO,
  sysl NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT FK_CKPDDCB_CKPDDZB FOREIGN KEY (lsh) REFERENCES ckpddzb (lsh) ON DELETE CASCADE,
  CONSTRAINT FK_CKPDDCB_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);

CREATE TABLE spczdzb (
  lsh VARCHAR(30) NOT NULL,
  djbh VARCHAR(30),
  jsrid ID_HAO,
  ywrq DATE,
  lrsj TIMESTAMP,
  lryid ID_HAO,
  bz VARCHAR(200),
  yx INTEGER DEFAULT 1,
  shrid ID_HAO,
  ysh INTEGER DEFAULT 0 NOT NULL,
  shsj TIMESTAMP,
  CONSTRAINT PK_SPCZDZB PRIMARY KEY (lsh),
  CONSTRAINT UNQ_SPCZDZB_DJBH UNIQUE (djbh),
  CONSTRAINT FK_SPCZDZB_JSR_YGZL FOREIGN KEY (jsrid) REFERENCES ygzl (id),
  CONSTRAINT FK_SPCZDZB_LRY_YGZL FOREIGN KEY (lryid) REFERENCES ygzl (id),
  CONSTRAINT FK_SPCZDZB_SHR_YGZL FOREIGN KEY (shrid) REFERENCES ygzl (id)
);

-- lx: 1 goods put in, 2 goods taken out; the assembly postings know no other kind.
CREATE TABLE spczdcb (
  lsh VARCHAR(30) NOT NULL,
  xh INTEGER,
  spid ID_HAO,
  lx INTEGER NOT NULL,
  sl NUMERIC(18,4),
  bz VARCHAR(200),
  CONSTRAINT CHK_SPCZDCB_LX CHECK (lx IN (1, 2)),
  CONSTRAINT FK_SPCZDCB_SPCZDZB FOREIGN KEY (lsh) REFERENCES spczdzb (lsh) ON DELETE CASCADE,
  CONSTRAINT FK_SPCZDCB_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);

/* ---------------------------------------------------------------- stock ledger */

-- One row per goods row of an audited stock-moving document; bds is positive into stock.
CREATE TABLE SPCRKJL (
  spid ID_HAO,
  djlsh VARCHAR(30),
  djbh VARCHAR(30),
  ywrq DATE,
  djlx INTEGER,
  bds NUMERIC(18,4),
  dj NUMERIC(18,4),
  je NUMERIC(18,4),
  jsrid ID_HAO,
  wldwid ID_HAO,
  CONSTRAINT FK_SPCRKJL_SPZL FOREIGN KEY (spid) REFERENCES spzl (id)
);
CREATE INDEX IDX_SPCRKJL_DJLSH ON SPCRKJL (djlsh);
CREATE INDEX IDX_SPCRKJL_YWRQ ON SPCRKJL (ywrq);

CREATE INDEX IDX_XSDZB_YWRQ ON xsdzb (ywrq);
CREATE INDEX IDX_CGDZB_YWRQ ON cgdzb (ywrq);
CREATE INDEX IDX_SKDCB_XSDLSH ON skdcb (xsdlsh);
CREATE INDEX IDX_FKDCB_CGDLSH ON fkdcb (cgdlsh);

/* Document lists page through their rows newest first ("order by ywrq desc, djbh desc rows a to b");
   without these the engine sorts every document before taking one page. */
CREATE DESCENDING INDEX IDX_XSDZB_LIST ON xsdzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_CGDZB_LIST ON cgdzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_SKDZB_LIST ON skdzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_FKDZB_LIST ON fkdzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_SPRKDZB_LIST ON sprkdzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_SPCKDZB_LIST ON spckdzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_CKPDDZB_LIST ON ckpddzb (ywrq, djbh);
CREATE DESCENDING INDEX IDX_SPCZDZB_LIST ON spczdzb (ywrq, djbh);

/* ---------------------------------------------------------------- triggers */

SET TERM ^ ;

CREATE TRIGGER TRG_YGZL_BD FOR ygzl ACTIVE BEFORE DELETE POSITION 0
AS
BEGIN
  IF (OLD.kdl = 1) THEN
    EXCEPTION CtrlMemberCanNotDelete;
END^

CREATE TRIGGER TRG_WLDWFL_BIU FOR wldwfl ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.flbh IS NULL AND EXISTS (SELECT 1 FROM wldwfl f
                                   WHERE f.flbh IS NULL AND f.lbmc = NEW.lbmc AND f.lbbh <> NEW.lbbh)) THEN
    EXCEPTION CategoryNameNotUnique
      'violation of PRIMARY or UNIQUE KEY constraint "UNQ_WLDWFL_LBMC" on table "WLDWFL"';
END^

CREATE TRIGGER TRG_YGFL_BIU FOR ygfl ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.flbh IS NULL AND EXISTS (SELECT 1 FROM ygfl f
                                   WHERE f.flbh IS NULL AND f.lbmc = NEW.lbmc AND f.lbbh <> NEW.lbbh)) THEN
    EXCEPTION CategoryNameNotUnique
      'violation of PRIMARY or UNIQUE KEY constraint "UNQ_YGFL_LBMC" on table "YGFL"';
END^

CREATE TRIGGER TRG_SPFL_BIU FOR spfl ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.flbh IS NULL AND EXISTS (SELECT 1 FROM spfl f
                                   WHERE f.flbh IS NULL AND f.lbmc = NEW.lbmc AND f.lbbh <> NEW.lbbh)) THEN
    EXCEPTION CategoryNameNotUnique
      'violation of PRIMARY or UNIQUE KEY constraint "UNQ_SPFL_LBMC" on table "SPFL"';
END^

SET TERM ; ^

/* ---------------------------------------------------------------- views: settlement masters */

-- jmje: the discount, written-off amount minus the amount received (paid).
CREATE VIEW skdzbst (LSH, DJBH, WLDWID, JSRID, SSJE, DZJE, JMJE, YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH,
                     SHSJ, WLDW, WLDWLBBH, JSR, JSRLBBH, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.wldwid, a.jsrid, a.ssje, a.dzje, a.dzje - a.ssje, a.ywrq, a.lrsj, a.lryid, a.bz,
       a.yx, a.shrid, a.ysh, a.shsj, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm, ygzl.lbbh, ygzl1.ygxm,
       ygzl2.ygxm
FROM skdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id;

CREATE VIEW fkdzbst (LSH, DJBH, WLDWID, JSRID, SFJE, DZJE, JMJE, YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH,
                     SHSJ, WLDW, WLDWLBBH, JSR, JSRLBBH, LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.wldwid, a.jsrid, a.sfje, a.dzje, a.dzje - a.sfje, a.ywrq, a.lrsj, a.lryid, a.bz,
       a.yx, a.shrid, a.ysh, a.shsj, wldwzl.dwmc, wldwzl.lbbh, ygzl.ygxm, ygzl.lbbh, ygzl1.ygxm,
       ygzl2.ygxm
FROM fkdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id;

/* ---------------------------------------------------------------- views: warehouse masters */

CREATE VIEW sprkdzbst (LSH, DJBH, JSRID, RKSM, YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, JSR, JSRLBBH,
                       LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.jsrid, a.rksm, a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj,
       ygzl.ygxm, ygzl.lbbh, ygzl1.ygxm, ygzl2.ygxm
FROM sprkdzb a
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id;

CREATE VIEW spckdzbst (LSH, DJBH, JSRID, CKSM, YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, JSR, JSRLBBH,
                       LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.jsrid, a.cksm, a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj,
       ygzl.ygxm, ygzl.lbbh, ygzl1.ygxm, ygzl2.ygxm
FROM spckdzb a
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id;

CREATE VIEW ckpddzbst (LSH, DJBH, JSRID, PDSM, YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, JSR, JSRLBBH,
                       LRY, SHR)
AS
SELECT a.lsh, a.djbh, a.jsrid, a.pdsm, a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj,
       ygzl.ygxm, ygzl.lbbh, ygzl1.ygxm, ygzl2.ygxm
FROM ckpddzb a
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id;

CREATE VIEW spczdzbst (LSH, DJBH, JSRID, YWRQ, LRSJ, LRYID, BZ, YX, SHRID, YSH, SHSJ, JSR, JSRLBBH, LRY,
                       SHR)
AS
SELECT a.lsh, a.djbh, a.jsrid, a.ywrq, a.lrsj, a.lryid, a.bz, a.yx, a.shrid, a.ysh, a.shsj, ygzl.ygxm,
       ygzl.lbbh, ygzl1.ygxm, ygzl2.ygxm
FROM spczdzb a
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN ygzl ygzl1 ON a.lryid = ygzl1.id
LEFT OUTER JOIN ygzl ygzl2 ON a.shrid = ygzl2.id;

/* ---------------------------------------------------------------- views: detail rows with goods names */

-- Detail views show the rows as stored (positive for returns too): the entry windows edit them.
CREATE VIEW xsdcbst (LSH, XH, SPID, SPMC, XHGG, DW, DJ, SL, JE, BZ)
AS
SELECT a.lsh, a.xh, a.spid, spzl.spmc, spzl.xhgg, spzl.dw, a.dj, a.sl, a.je, a.bz
FROM xsdcb a
LEFT OUTER JOIN spzl ON a.spid = spzl.id;

CREATE VIEW cgdcbst (LSH, XH, SPID, SPMC, XHGG, DW, DJ, SL, JE, BZ)
AS
SELECT a.lsh, a.xh, a.spid, spzl.spmc, spzl.xhgg, spzl.dw, a.dj, a.sl, a.je, a.bz
FROM cgdcb a
LEFT OUTER JOIN spzl ON a.spid = spzl.id;

CREATE VIEW sprkdcbst (LSH, XH, SPID, SPMC, XHGG, DW, SL, BZ)
AS
SELECT a.lsh, a.xh, a.spid, spzl.spmc, spzl.xhgg, spzl.dw, a.sl, a.bz
FROM sprkdcb a
LEFT OUTER JOIN spzl ON a.spid = spzl.id;

CREATE VIEW spckdcbst (LSH, XH, SPID, SPMC, XHGG, DW, SL, BZ)
AS
SELECT a.lsh, a.xh, a.spid, spzl.spmc, spzl.xhgg, spzl.dw, a.sl, a.bz
FROM spckdcb a
LEFT OUTER JOIN spzl ON a.spid = spzl.id;

CREATE VIEW ckpddcbst (LSH, XH, SPID, SPMC, XHGG, DW, SYSL, BZ)
AS
SELECT a.lsh, a.xh, a.spid, spzl.spmc, spzl.xhgg, spzl.dw, a.sysl, a.bz
FROM ckpddcb a
LEFT OUTER JOIN spzl ON a.spid = spzl.id;

-- FX: the direction as the two grids of the assembly window are headed.
CREATE VIEW spczdcbst (LX, LSH, XH, SPID, SPMC, XHGG, DW, SL, BZ, FX)
AS
SELECT a.lx, a.lsh, a.xh, a.spid, spzl.spmc, spzl.xhgg, spzl.dw, a.sl, a.bz,
       CASE a.lx WHEN 1 THEN CAST('入库' AS VARCHAR(10)) WHEN 2 THEN CAST('出库' AS VARCHAR(10)) END
FROM spczdcb a
LEFT OUTER JOIN spzl ON a.spid = spzl.id;

/* ---------------------------------------------------------------- views: settlement rows */

-- The settled document's amounts with the sign of the receivable views: a sales return owes money
-- back, so its djje, yjje and yjye are negative here (a refund row carries a negative skje).
-- fkdcbst offers the settled number both as CGDH (the payment grid's layout) and as XSDH.
CREATE VIEW skdcbst (LSH, XH, XSDLSH, SKJE, BZ, XSDH, DJLX, DJLX2, DJJE, YJJE, YJYE)
AS
SELECT a.lsh, a.xh, a.xsdlsh, a.skje, a.bz, b.djbh, b.djlx,
       CASE b.djlx WHEN 4 THEN CAST('销售出库单' AS VARCHAR(20))
                   WHEN 5 THEN CAST('销售退货入库单' AS VARCHAR(20))
                   WHEN 6 THEN CAST('收入单' AS VARCHAR(20)) END,
       IIF(b.djlx = 5, -b.djje, b.djje),
       IIF(b.djlx = 5, -b.yjje, b.yjje),
       IIF(b.djlx = 5, -(b.djje - b.yjje), b.djje - b.yjje)
FROM skdcb a
LEFT OUTER JOIN xsdzb b ON a.xsdlsh = b.lsh;

CREATE VIEW fkdcbst (LSH, XH, CGDLSH, FKJE, BZ, CGDH, XSDH, DJLX, DJLX2, DJJE, YJJE, YJYE)
AS
SELECT a.lsh, a.xh, a.cgdlsh, a.fkje, a.bz, b.djbh, b.djbh, b.djlx,
       CASE b.djlx WHEN 1 THEN CAST('采购入库单' AS VARCHAR(20))
                   WHEN 2 THEN CAST('采购退货出库单' AS VARCHAR(20))
                   WHEN 3 THEN CAST('支出单' AS VARCHAR(20)) END,
       IIF(b.djlx = 2, -b.djje, b.djje),
       IIF(b.djlx = 2, -b.yjje, b.yjje),
       IIF(b.djlx = 2, -(b.djje - b.yjje), b.djje - b.yjje)
FROM fkdcb a
LEFT OUTER JOIN cgdzb b ON a.cgdlsh = b.lsh;

/* ---------------------------------------------------------------- views: receivable and payable documents */

-- Returns (5, 2) negative in djje, yjje and yjye, so that sums over a partner give its balance and a
-- refund settles a return with a negative amount. yjq compares the stored values.
CREATE VIEW YSDJZBST (LSH, DJBH, DDH, DJLX, DJLX2, WLDW, WLDWID, WLDWLBBH, JSR, JSRID, JSRLBBH, DJJE,
                      YJJE, YJYE, YJQ, YWRQ, BZ, YX, YSH, LRSJ, LRYID, SHRID, SHSJ)
AS
SELECT a.lsh, a.djbh, a.ddh, a.djlx,
       CASE a.djlx WHEN 4 THEN CAST('销售出库单' AS VARCHAR(20))
                   WHEN 5 THEN CAST('销售退货入库单' AS VARCHAR(20))
                   WHEN 6 THEN CAST('收入单' AS VARCHAR(20)) END,
       wldwzl.dwmc, a.wldwid, wldwzl.lbbh, ygzl.ygxm, a.jsrid, ygzl.lbbh,
       IIF(a.djlx = 5, -a.djje, a.djje),
       IIF(a.djlx = 5, -a.yjje, a.yjje),
       IIF(a.djlx = 5, -(a.djje - a.yjje), a.djje - a.yjje),
       IIF(a.yjje = a.djje, 1, 0),
       a.ywrq, a.bz, a.yx, a.ysh, a.lrsj, a.lryid, a.shrid, a.shsj
FROM xsdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
WHERE a.djlx IN (4, 5, 6);

CREATE VIEW YFDJZBST (LSH, DJBH, DDH, DJLX, DJLX2, WLDW, WLDWID, WLDWLBBH, JSR, JSRID, JSRLBBH, DJJE,
                      YJJE, YJYE, YJQ, YWRQ, BZ, YX, YSH, LRSJ, LRYID, SHRID, SHSJ)
AS
SELECT a.lsh, a.djbh, a.ddh, a.djlx,
       CASE a.djlx WHEN 1 THEN CAST('采购入库单' AS VARCHAR(20))
                   WHEN 2 THEN CAST('采购退货出库单' AS VARCHAR(20))
                   WHEN 3 THEN CAST('支出单' AS VARCHAR(20)) END,
       wldwzl.dwmc, a.wldwid, wldwzl.lbbh, ygzl.ygxm, a.jsrid, ygzl.lbbh,
       IIF(a.djlx = 2, -a.djje, a.djje),
       IIF(a.djlx = 2, -a.yjje, a.yjje),
       IIF(a.djlx = 2, -(a.djje - a.yjje), a.djje - a.yjje),
       IIF(a.yjje = a.djje, 1, 0),
       a.ywrq, a.bz, a.yx, a.ysh, a.lrsj, a.lryid, a.shrid, a.shsj
FROM cgdzb a
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
WHERE a.djlx IN (1, 2, 3);

/* ---------------------------------------------------------------- views: document rows with their masters */

-- Every goods row of the sales (purchase) table with its master's fields; sl and je negative for
-- returns (dj stays the price), so that the operating profit takes "sum of -je" over returns as a
-- positive figure. BZ is the row's remark. Every row names its goods (a foreign key), so the goods
-- join is inner: a lookup by goods name and model then starts at IDX_SPZL_SPMC and reads only that
-- goods' rows through the rows' spid index (an outer join would scan and sort every row).
CREATE VIEW YSDJMXST (LSH, DJBH, DDH, DJLX, DJLX2, YWRQ, YSH, YX, WLDWID, WLDW, WLDWLBBH, JSRID, JSR,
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

CREATE VIEW YFDJMXST (LSH, DJBH, DDH, DJLX, DJLX2, YWRQ, YSH, YX, WLDWID, WLDW, WLDWLBBH, JSRID, JSR,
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

/* ---------------------------------------------------------------- views: stock ledger and goods statistics */

-- Type names: the document names of the sales and purchase documents, and for the warehouse
-- documents the titles of their windows without "信息".
CREATE VIEW SPCRKJLST (SPID, DJLSH, DJBH, YWRQ, DJLX, DJLX2, BDS, DJ, JE, JSRID, JSR, WLDWID, WLDW, SPMC,
                       XHGG, DW, SPLBBH)
AS
SELECT a.spid, a.djlsh, a.djbh, a.ywrq, a.djlx,
       CASE a.djlx WHEN 1 THEN CAST('采购入库单' AS VARCHAR(20))
                   WHEN 2 THEN CAST('采购退货出库单' AS VARCHAR(20))
                   WHEN 4 THEN CAST('销售出库单' AS VARCHAR(20))
                   WHEN 5 THEN CAST('销售退货入库单' AS VARCHAR(20))
                   WHEN 7 THEN CAST('其他入库单' AS VARCHAR(20))
                   WHEN 8 THEN CAST('其他出库单' AS VARCHAR(20))
                   WHEN 9 THEN CAST('仓库盘点单' AS VARCHAR(20))
                   WHEN 10 THEN CAST('商品拆装单' AS VARCHAR(20)) END,
       a.bds, a.dj, a.je, a.jsrid, ygzl.ygxm, a.wldwid, wldwzl.dwmc, spzl.spmc, spzl.xhgg, spzl.dw,
       spzl.lbbh
FROM SPCRKJL a
LEFT OUTER JOIN spzl ON a.spid = spzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id;

-- Goods rows of valid, audited sales (4) and returns (5); bds is the quantity sold, so a return
-- counts negative in bds and je and a sale of 10 with a return of 10 nets to 0.
CREATE VIEW SPXSQKST (YWRQ, DJLX, DJLX2, LSH, DJBH, XH, SPID, SPMC, XHGG, DW, SPLBBH, WLDWID, WLDW,
                      WLDWLBBH, JSRID, JSR, JSRLBBH, DJ, BDS, JE, YX, YSH)
AS
SELECT a.ywrq, a.djlx,
       CASE a.djlx WHEN 4 THEN CAST('销售出库单' AS VARCHAR(20))
                   WHEN 5 THEN CAST('销售退货入库单' AS VARCHAR(20)) END,
       a.lsh, a.djbh, b.xh, b.spid, spzl.spmc, spzl.xhgg, spzl.dw, spzl.lbbh, a.wldwid, wldwzl.dwmc,
       wldwzl.lbbh, a.jsrid, ygzl.ygxm, ygzl.lbbh, b.dj,
       IIF(a.djlx = 5, -b.sl, b.sl),
       IIF(a.djlx = 5, -b.je, b.je),
       a.yx, a.ysh
FROM xsdcb b
INNER JOIN xsdzb a ON b.lsh = a.lsh
LEFT OUTER JOIN spzl ON b.spid = spzl.id
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
WHERE a.djlx IN (4, 5) AND a.yx = 1 AND a.ysh = 1;

-- The purchase twin: purchase-in (1) positive, purchase return (2) negative.
CREATE VIEW SPCGQKST (YWRQ, DJLX, DJLX2, LSH, DJBH, XH, SPID, SPMC, XHGG, DW, SPLBBH, WLDWID, WLDW,
                      WLDWLBBH, JSRID, JSR, JSRLBBH, DJ, BDS, JE, YX, YSH)
AS
SELECT a.ywrq, a.djlx,
       CASE a.djlx WHEN 1 THEN CAST('采购入库单' AS VARCHAR(20))
                   WHEN 2 THEN CAST('采购退货出库单' AS VARCHAR(20)) END,
       a.lsh, a.djbh, b.xh, b.spid, spzl.spmc, spzl.xhgg, spzl.dw, spzl.lbbh, a.wldwid, wldwzl.dwmc,
       wldwzl.lbbh, a.jsrid, ygzl.ygxm, ygzl.lbbh, b.dj,
       IIF(a.djlx = 2, -b.sl, b.sl),
       IIF(a.djlx = 2, -b.je, b.je),
       a.yx, a.ysh
FROM cgdcb b
INNER JOIN cgdzb a ON b.lsh = a.lsh
LEFT OUTER JOIN spzl ON b.spid = spzl.id
LEFT OUTER JOIN wldwzl ON a.wldwid = wldwzl.id
LEFT OUTER JOIN ygzl ON a.jsrid = ygzl.id
WHERE a.djlx IN (1, 2) AND a.yx = 1 AND a.ysh = 1;

/* ---------------------------------------------------------------- record details with category path */

-- One row: the record and lbpath, the names of its categories joined by "\" after the root caption
-- (the root caption alone when the record has no category). A broken parent chain ends the path.
SET TERM ^ ;

CREATE PROCEDURE fun_wldwxq (I_ID ID_HAO, I_ROOT VARCHAR(50))
RETURNS (ID ID_HAO, DWMC WANG_LAI_DAN_WEI_MIN, KHH VARCHAR(100), ZH VARCHAR(100), SH VARCHAR(100),
         LXR VARCHAR(50), LXDH VARCHAR(100), CZ VARCHAR(50), LXDZ VARCHAR(200), DZYX VARCHAR(100),
         BZ VARCHAR(200), LBBH ID_HAO, JM VARCHAR(100), ISKH INTEGER, ISGYS INTEGER, ISWLGS INTEGER,
         QCYS NUMERIC(18,4), QCYF NUMERIC(18,4), YSYE NUMERIC(18,4), YFYE NUMERIC(18,4),
         LBPATH VARCHAR(4000))
AS
DECLARE VARIABLE v_lb VARCHAR(30);
DECLARE VARIABLE v_mc VARCHAR(100);
DECLARE VARIABLE v_parent VARCHAR(30);
DECLARE VARIABLE v_depth INTEGER;
BEGIN
  FOR SELECT id, dwmc, khh, zh, sh, lxr, lxdh, cz, lxdz, dzyx, bz, lbbh, jm, iskh, isgys, iswlgs, qcys,
             qcyf, ysye, yfye
      FROM wldwzl WHERE id = :I_ID
      INTO :ID, :DWMC, :KHH, :ZH, :SH, :LXR, :LXDH, :CZ, :LXDZ, :DZYX, :BZ, :LBBH, :JM, :ISKH, :ISGYS,
           :ISWLGS, :QCYS, :QCYF, :YSYE, :YFYE
  DO
  BEGIN
    LBPATH = '';
    v_lb = LBBH;
    v_depth = 0;
    WHILE (v_lb IS NOT NULL AND v_depth < 100) DO
    BEGIN
      v_mc = NULL;
      v_parent = NULL;
      SELECT lbmc, flbh FROM wldwfl WHERE lbbh = :v_lb INTO :v_mc, :v_parent;
      IF (ROW_COUNT = 0) THEN LEAVE;
      LBPATH = '\' || COALESCE(v_mc, '') || LBPATH;
      v_lb = v_parent;
      v_depth = v_depth + 1;
    END
    LBPATH = COALESCE(I_ROOT, '') || LBPATH;
    SUSPEND;
  END
END^

CREATE PROCEDURE fun_ygxxxq (I_ID ID_HAO, I_ROOT VARCHAR(50))
RETURNS (ID ID_HAO, YGXM REN_YUAN_XIN_MIN, XB VARCHAR(4), CSRQ DATE, RQRQ DATE, SFZH VARCHAR(30),
         SJHM VARCHAR(50), DZYJ VARCHAR(100), BZ VARCHAR(200), LBBH ID_HAO, JM VARCHAR(100),
         MM VARCHAR(128), QX VARCHAR(500), KDL INTEGER, LBPATH VARCHAR(4000))
AS
DECLARE VARIABLE v_lb VARCHAR(30);
DECLARE VARIABLE v_mc VARCHAR(100);
DECLARE VARIABLE v_parent VARCHAR(30);
DECLARE VARIABLE v_depth INTEGER;
BEGIN
  FOR SELECT id, ygxm, xb, csrq, rqrq, sfzh, sjhm, dzyj, bz, lbbh, jm, mm, qx, kdl
      FROM ygzl WHERE id = :I_ID
      INTO :ID, :YGXM, :XB, :CSRQ, :RQRQ, :SFZH, :SJHM, :DZYJ, :BZ, :LBBH, :JM, :MM, :QX, :KDL
  DO
  BEGIN
    LBPATH = '';
    v_lb = LBBH;
    v_depth = 0;
    WHILE (v_lb IS NOT NULL AND v_depth < 100) DO
    BEGIN
      v_mc = NULL;
      v_parent = NULL;
      SELECT lbmc, flbh FROM ygfl WHERE lbbh = :v_lb INTO :v_mc, :v_parent;
      IF (ROW_COUNT = 0) THEN LEAVE;
      LBPATH = '\' || COALESCE(v_mc, '') || LBPATH;
      v_lb = v_parent;
      v_depth = v_depth + 1;
    END
    LBPATH = COALESCE(I_ROOT, '') || LBPATH;
    SUSPEND;
  END
END^

CREATE PROCEDURE fun_spxq (I_ID ID_HAO, I_ROOT VARCHAR(50))
RETURNS (ID ID_HAO, SPMC SANG_PIN_MIN_CEN, XHGG SANG_PIN_XIN_HAO, DW JI_LIANG_DAN_WEI, JJ NUMERIC(18,4),
         SJ NUMERIC(18,4), BZ VARCHAR(200), LBBH ID_HAO, JM VARCHAR(100), QCS NUMERIC(18,4),
         KCS NUMERIC(18,4), LBPATH VARCHAR(4000))
AS
DECLARE VARIABLE v_lb VARCHAR(30);
DECLARE VARIABLE v_mc VARCHAR(100);
DECLARE VARIABLE v_parent VARCHAR(30);
DECLARE VARIABLE v_depth INTEGER;
BEGIN
  FOR SELECT id, spmc, xhgg, dw, jj, sj, bz, lbbh, jm, qcs, kcs
      FROM spzl WHERE id = :I_ID
      INTO :ID, :SPMC, :XHGG, :DW, :JJ, :SJ, :BZ, :LBBH, :JM, :QCS, :KCS
  DO
  BEGIN
    LBPATH = '';
    v_lb = LBBH;
    v_depth = 0;
    WHILE (v_lb IS NOT NULL AND v_depth < 100) DO
    BEGIN
      v_mc = NULL;
      v_parent = NULL;
      SELECT lbmc, flbh FROM spfl WHERE lbbh = :v_lb INTO :v_mc, :v_parent;
      IF (ROW_COUNT = 0) THEN LEAVE;
      LBPATH = '\' || COALESCE(v_mc, '') || LBPATH;
      v_lb = v_parent;
      v_depth = v_depth + 1;
    END
    LBPATH = COALESCE(I_ROOT, '') || LBPATH;
    SUSPEND;
  END
END^

SET TERM ; ^
