/*
  Start-up upgrade, step 3 (run when VERSION_NUMBER has no column DJLB1): what the document lists
  need to be fast. A descending index on the document number of every master table serves the
  lists' default order (djbh descending); the counter table DJJS holds change rows (st = the list's
  master view, d = +1 or -1) whose sum is the row count of the view. Compiled into the program
  (SchemaSql::UpdateDbStructSteps).
*/

CREATE TABLE DJJS (st VARCHAR(31) NOT NULL, d INTEGER NOT NULL);
CREATE INDEX IDX_DJJS_ST ON DJJS (st);
CREATE DESCENDING INDEX IDX_XSDZB_DJBH_D ON xsdzb (djbh);
CREATE DESCENDING INDEX IDX_CGDZB_DJBH_D ON cgdzb (djbh);
CREATE DESCENDING INDEX IDX_SKDZB_DJBH_D ON skdzb (djbh);
CREATE DESCENDING INDEX IDX_FKDZB_DJBH_D ON fkdzb (djbh);
CREATE DESCENDING INDEX IDX_SPRKDZB_DJBH_D ON sprkdzb (djbh);
CREATE DESCENDING INDEX IDX_SPCKDZB_DJBH_D ON spckdzb (djbh);
CREATE DESCENDING INDEX IDX_CKPDDZB_DJBH_D ON ckpddzb (djbh);
CREATE DESCENDING INDEX IDX_SPCZDZB_DJBH_D ON spczdzb (djbh);
ALTER TABLE VERSION_NUMBER ADD DJLB1 CHAR(1);
