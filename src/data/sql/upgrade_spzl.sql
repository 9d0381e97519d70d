/*
  Start-up upgrade, step 1 (run when spzl has no column cgsl): the purchase figures of the goods that
  the operating profit procedure YYLLBB rewrites on every run (upgrade_baobiao.sql): purchased
  quantity, amount and average purchase price. Compiled into the program
  (SchemaSql::UpdateDbStructSteps).
*/

ALTER TABLE SPZL ADD cgsl Decimal(18,4);
ALTER TABLE SPZL ADD cgje Decimal(18,4);
ALTER TABLE SPZL ADD cgpjj Decimal(18,4);
