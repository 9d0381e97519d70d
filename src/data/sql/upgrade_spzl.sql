/*
  Start-up upgrade, step 1 (run when spzl has no column cgsl): the purchase figures of the goods and
  the operating profit procedure YYLLBB. Compiled into the program (SchemaSql::UpdateDbStructSteps).

  YYLLBB(I_QR, I_ZR, I_WLDW, I_JSR): ten rows (SZLX, SZJE) of the operating profit between the two
  days over audited documents; I_WLDW / I_JSR limit to one partner / handler by name, 'non2e' means
  all. The names are compared as parameters, never spliced into statement text. As a side effect it
  rewrites cgsl, cgje and cgpjj of every goods record as of I_ZR: the average price of the audited
  purchase-in rows, or the preset purchase price jj for goods never purchased.
  The views give returns negative sl and je, hence the negated sums for type 5.
*/

ALTER TABLE SPZL ADD cgsl Decimal(18,4);
ALTER TABLE SPZL ADD cgje Decimal(18,4);
ALTER TABLE SPZL ADD cgpjj Decimal(18,4);

SET TERM ^ ;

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
  UPDATE spzl SET cgpjj = jj;
  UPDATE spzl s SET
    cgsl = (SELECT SUM(m.sl) FROM YFDJMXST m
            WHERE m.ywrq <= :I_ZR AND m.spid = s.id AND m.sl > 0 AND m.ysh = 1 AND m.djlx = 1),
    cgje = (SELECT SUM(m.je) FROM YFDJMXST m
            WHERE m.ywrq <= :I_ZR AND m.spid = s.id AND m.sl > 0 AND m.ysh = 1 AND m.djlx = 1);
  UPDATE spzl SET cgpjj = cgje / cgsl WHERE cgsl IS NOT NULL AND cgsl <> 0;

  ALLDW = IIF(I_WLDW = 'non2e', 1, 0);
  ALLJSR = IIF(I_JSR = 'non2e', 1, 0);

  SELECT SUM(m.je), SUM(m.sl * s.cgpjj)
  FROM YSDJMXST m LEFT OUTER JOIN spzl s ON m.spid = s.id
  WHERE m.djlx = 4 AND m.ysh = 1 AND m.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR m.wldw = :I_WLDW) AND (:ALLJSR = 1 OR m.jsr = :I_JSR)
  INTO :XSSR, :XSCB;

  SELECT SUM(-m.je), SUM(-m.sl * s.cgpjj)
  FROM YSDJMXST m LEFT OUTER JOIN spzl s ON m.spid = s.id
  WHERE m.djlx = 5 AND m.ysh = 1 AND m.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR m.wldw = :I_WLDW) AND (:ALLJSR = 1 OR m.jsr = :I_JSR)
  INTO :XSTH, :XTCB;

  SELECT SUM(z.djje) FROM SRDZBST z
  WHERE z.ysh = 1 AND z.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR z.wldw = :I_WLDW) AND (:ALLJSR = 1 OR z.jsr = :I_JSR)
  INTO :QTSR;

  SELECT SUM(z.djje) FROM ZCDZBST z
  WHERE z.ysh = 1 AND z.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR z.wldw = :I_WLDW) AND (:ALLJSR = 1 OR z.jsr = :I_JSR)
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
