/*
  Start-up upgrade, step 3 (run while ygzl.mm holds fewer than 128 characters): room for salted
  password digests in ygzl.mm and in the employee detail procedure that returns it.
  Compiled into the program (SchemaSql::UpdateDbStructSteps).
*/

SET TERM ^ ;

CREATE OR ALTER PROCEDURE fun_ygxxxq (I_ID ID_HAO, I_ROOT VARCHAR(50))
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

SET TERM ; ^

ALTER TABLE ygzl ALTER COLUMN mm TYPE VARCHAR(128);
