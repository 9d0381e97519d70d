/*
  Start-up upgrade (run when VERSION_NUMBER has no column BHJL1): the runs of taken document numbers
  that the numbering has walked. A row says that every number of `len` characters from head || qs
  to head || zs (the sequence written with its zeros) is taken in master table `tb`; the numbering
  reads it to go on after the run instead of walking it again, and writes it inside the saving
  transaction. The triggers of the next step remove a table's rows when a number leaves it.
  Compiled into the program (SchemaSql::UpdateDbStructSteps).
*/

CREATE TABLE BHJL (tb VARCHAR(31) NOT NULL, head VARCHAR(30) NOT NULL, len INTEGER NOT NULL,
                   qs BIGINT NOT NULL, zs BIGINT NOT NULL,
                   CONSTRAINT PK_BHJL PRIMARY KEY (tb, head, len));
ALTER TABLE VERSION_NUMBER ADD BHJL1 CHAR(1);
