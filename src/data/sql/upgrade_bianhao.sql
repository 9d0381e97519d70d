/*
  Start-up upgrade, step 4 (run while XSDZB has no index IDX_XSDZB_DJBH_DESC): descending indexes on
  the document number of every document master. Compiled into the program
  (SchemaSql::UpdateDbStructSteps).

  The numbering looks for the highest number of a head ("order by djbh desc rows 1 to 1" with the
  head as a STARTING WITH bound): through these indexes it reads the top of the head's range instead
  of sorting every document of the month.
*/

CREATE DESCENDING INDEX IDX_XSDZB_DJBH_DESC ON xsdzb (djbh);
CREATE DESCENDING INDEX IDX_CGDZB_DJBH_DESC ON cgdzb (djbh);
CREATE DESCENDING INDEX IDX_SKDZB_DJBH_DESC ON skdzb (djbh);
CREATE DESCENDING INDEX IDX_FKDZB_DJBH_DESC ON fkdzb (djbh);
CREATE DESCENDING INDEX IDX_SPRKDZB_DJBH_DESC ON sprkdzb (djbh);
CREATE DESCENDING INDEX IDX_SPCKDZB_DJBH_DESC ON spckdzb (djbh);
CREATE DESCENDING INDEX IDX_CKPDDZB_DJBH_DESC ON ckpddzb (djbh);
CREATE DESCENDING INDEX IDX_SPCZDZB_DJBH_DESC ON spczdzb (djbh);
