/*
  Start-up upgrade, step 2 (run when SPCRKJL has no column aabb): the stock balance procedure SPJCBB.
  Compiled into the program (SchemaSql::UpdateDbStructSteps).

  SPJCBB(QR, ZR): one row per goods record, in table order, from the stock ledger only (spzl.qcs is
  not part of it): QCS the change before QR, RKS the incoming and CKS the outgoing quantity between
  QR and ZR (both days included), JCS = QCS + RKS - CKS.
*/

ALTER TABLE SPCRKJL ADD aabb Char(1);

SET TERM ^ ;

CREATE OR ALTER PROCEDURE SPJCBB (QR DATE, ZR DATE)
RETURNS (SPID ID_HAO, SPMC SANG_PIN_MIN_CEN, XHGG SANG_PIN_XIN_HAO, DW JI_LIANG_DAN_WEI,
         QCS DECIMAL(18,4), RKS DECIMAL(18,4), CKS DECIMAL(18,4), JCS DECIMAL(18,4))
AS
BEGIN
  FOR SELECT id, spmc, xhgg, dw FROM spzl INTO :SPID, :SPMC, :XHGG, :DW
  DO
  BEGIN
    SELECT SUM(bds) FROM SPCRKJL WHERE spid = :SPID AND ywrq < :QR INTO :QCS;
    SELECT SUM(bds) FROM SPCRKJL WHERE spid = :SPID AND bds > 0 AND ywrq BETWEEN :QR AND :ZR INTO :RKS;
    SELECT -SUM(bds) FROM SPCRKJL WHERE spid = :SPID AND bds < 0 AND ywrq BETWEEN :QR AND :ZR INTO :CKS;
    QCS = COALESCE(QCS, 0);
    RKS = COALESCE(RKS, 0);
    CKS = COALESCE(CKS, 0);
    JCS = QCS + RKS - CKS;
    SUSPEND;
  END
END^

SET TERM ; ^
