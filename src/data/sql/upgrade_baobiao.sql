/*
  Start-up upgrade (run while SPCRKJL has no index IDX_SPCRKJL_SPRQ): the report procedures YYLLBB
  and SPJCBB, in forms whose work grows with the number of rows they read, and the ledger index that
  SPJCBB walks. Compiled into the program (SchemaSql::UpdateDbStructSteps); it follows the steps that
  add the columns both procedures use, and replaces any earlier body.

  SPJCBB(QR, ZR): one row per goods record, in table order, from the stock ledger only (spzl.qcs is
  not part of it): QCS the change before QR, RKS the incoming and CKS the outgoing quantity between
  QR and ZR (both days included), JCS = QCS + RKS - CKS. Each goods item reads only its own ledger
  rows through (spid, ywrq): those before QR once, those of the range once for both sums (three
  separate range sums, or one pass computing all three per row, measured slower).

  YYLLBB(I_QR, I_ZR, I_WLDW, I_JSR): ten rows (SZLX, SZJE) of the operating profit between the two
  days over audited documents; I_WLDW / I_JSR limit to one partner / handler by name, 'non2e' means
  all. The names are compared as parameters, never spliced into statement text. As a side effect it
  rewrites cgsl, cgje and cgpjj of every goods record as of I_ZR: the average price of the audited
  purchase-in rows, or the preset purchase price jj for goods never purchased. The purchase sums
  come from one grouped pass over the purchase rows, sales and returns from one pass over the
  sales rows of the range. Returns are stored positive; the figures of type 5 are the negated
  sums of the receivable views, i.e. the stored amounts.
*/

CREATE INDEX IDX_SPCRKJL_SPRQ ON SPCRKJL (spid, ywrq);

SET TERM ^ ;

CREATE OR ALTER PROCEDURE SPJCBB (QR DATE, ZR DATE)
RETURNS (SPID ID_HAO, SPMC SANG_PIN_MIN_CEN, XHGG SANG_PIN_XIN_HAO, DW JI_LIANG_DAN_WEI,
         QCS DECIMAL(18,4), RKS DECIMAL(18,4), CKS DECIMAL(18,4), JCS DECIMAL(18,4))
AS
BEGIN
  FOR SELECT id, spmc, xhgg, dw FROM spzl INTO :SPID, :SPMC, :XHGG, :DW
  DO
  BEGIN
    SELECT SUM(bds) FROM SPCRKJL
    WHERE spid = :SPID AND ywrq < :QR
    PLAN (SPCRKJL INDEX (IDX_SPCRKJL_SPRQ))
    INTO :QCS;
    SELECT SUM(IIF(bds > 0, bds, NULL)), -SUM(IIF(bds < 0, bds, NULL)) FROM SPCRKJL
    WHERE spid = :SPID AND ywrq BETWEEN :QR AND :ZR
    PLAN (SPCRKJL INDEX (IDX_SPCRKJL_SPRQ))
    INTO :RKS, :CKS;
    QCS = COALESCE(QCS, 0);
    RKS = COALESCE(RKS, 0);
    CKS = COALESCE(CKS, 0);
    JCS = QCS + RKS - CKS;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE YYLLBB (I_QR DATE, I_ZR DATE, I_WLDW VARCHAR(100), I_JSR VARCHAR(50))
RETURNS (SZLX VARCHAR(10), SZJE DECIMAL(18,4))
AS
DECLARE VARIABLE XSSR DECIMAL(18,4);
DECLARE VARIABLE XSCB DECIMAL(18,4);
DECLARE VARIABLE XSTH DECIMAL(18,4);
DECLARE VARIABLE XTCB DECIMAL(18,4);
DECLARE VARIABLE QTSR DECIMAL(18,4);
DECLARE VARIABLE QTZC DECIMAL(18,4);
DECLARE VARIABLE ALLDW INTEGER;
DECLARE VARIABLE ALLJSR INTEGER;
BEGIN
  UPDATE spzl SET cgpjj = jj, cgsl = NULL, cgje = NULL;
  MERGE INTO spzl s
  USING (SELECT b.spid, SUM(b.sl) AS sl, SUM(b.je) AS je
         FROM cgdzb a INNER JOIN cgdcb b ON b.lsh = a.lsh
         WHERE a.djlx = 1 AND a.ysh = 1 AND a.ywrq <= :I_ZR AND b.sl > 0
         GROUP BY b.spid
         PLAN SORT (JOIN (A INDEX (IDX_CGDZB_YWRQ), B INDEX (FK_CGDCB_CGDZB)))) p
  ON s.id = p.spid
  WHEN MATCHED THEN UPDATE SET cgsl = p.sl, cgje = p.je;
  UPDATE spzl SET cgpjj = cgje / cgsl WHERE cgsl IS NOT NULL AND cgsl <> 0;

  ALLDW = IIF(I_WLDW = 'non2e', 1, 0);
  ALLJSR = IIF(I_JSR = 'non2e', 1, 0);

  SELECT SUM(IIF(a.djlx = 4, b.je, NULL)), SUM(IIF(a.djlx = 4, b.sl * s.cgpjj, NULL)),
         SUM(IIF(a.djlx = 5, b.je, NULL)), SUM(IIF(a.djlx = 5, b.sl * s.cgpjj, NULL))
  FROM xsdzb a
  INNER JOIN xsdcb b ON b.lsh = a.lsh
  LEFT OUTER JOIN spzl s ON s.id = b.spid
  WHERE a.djlx IN (4, 5) AND a.ysh = 1 AND a.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR EXISTS (SELECT 1 FROM wldwzl w WHERE w.id = a.wldwid AND w.dwmc = :I_WLDW))
    AND (:ALLJSR = 1 OR EXISTS (SELECT 1 FROM ygzl y WHERE y.id = a.jsrid AND y.ygxm = :I_JSR))
  INTO :XSSR, :XSCB, :XSTH, :XTCB;

  SELECT SUM(a.djje) FROM xsdzb a
  WHERE a.djlx = 6 AND a.ysh = 1 AND a.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR EXISTS (SELECT 1 FROM wldwzl w WHERE w.id = a.wldwid AND w.dwmc = :I_WLDW))
    AND (:ALLJSR = 1 OR EXISTS (SELECT 1 FROM ygzl y WHERE y.id = a.jsrid AND y.ygxm = :I_JSR))
  INTO :QTSR;

  SELECT SUM(a.djje) FROM cgdzb a
  WHERE a.djlx = 3 AND a.ysh = 1 AND a.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR EXISTS (SELECT 1 FROM wldwzl w WHERE w.id = a.wldwid AND w.dwmc = :I_WLDW))
    AND (:ALLJSR = 1 OR EXISTS (SELECT 1 FROM ygzl y WHERE y.id = a.jsrid AND y.ygxm = :I_JSR))
  INTO :QTZC;

  XSSR = COALESCE(XSSR, 0);
  XSCB = COALESCE(XSCB, 0);
  XSTH = COALESCE(XSTH, 0);
  XTCB = COALESCE(XTCB, 0);
  QTSR = COALESCE(QTSR, 0);
  QTZC = COALESCE(QTZC, 0);

  SZLX = '销售收入';   SZJE = XSSR;                                          SUSPEND;
  SZLX = '  销售成本'; SZJE = XSCB;                                          SUSPEND;
  SZLX = '  销售毛利'; SZJE = XSSR - XSCB;                                   SUSPEND;
  SZLX = '销售退货';   SZJE = XSTH;                                          SUSPEND;
  SZLX = '  销退成本'; SZJE = XTCB;                                          SUSPEND;
  SZLX = '  毛利减少'; SZJE = XSTH - XTCB;                                   SUSPEND;
  SZLX = '主营利润';   SZJE = (XSSR - XSCB) - (XSTH - XTCB);                 SUSPEND;
  SZLX = '其他收入';   SZJE = QTSR;                                          SUSPEND;
  SZLX = '其他支出';   SZJE = QTZC;                                          SUSPEND;
  SZLX = '营业利润';   SZJE = (XSSR - XSCB) - (XSTH - XTCB) + QTSR - QTZC;   SUSPEND;
END^

SET TERM ; ^
