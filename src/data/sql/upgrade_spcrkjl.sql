/*
  Start-up upgrade, step 2 (run when SPCRKJL has no column aabb): the ledger's spare column.
  Compiled into the program (SchemaSql::UpdateDbStructSteps). The stock balance procedure SPJCBB
  that once came with it is in upgrade_baobiao.sql.
*/

ALTER TABLE SPCRKJL ADD aabb Char(1);
