/*
  Start-up upgrade, step 3 (run while SPCRKJL has no index IDX_SPCRKJL_JIAGE): indexes of the
  last-price lookups. Compiled into the program (SchemaSql::UpdateDbStructSteps).

  The newest audited price of a goods item for one document type (and one partner) is the first
  entry of a descending index whose leading segments are fixed by the lookup's equalities, so a
  lookup reads a handful of index pages whatever the size of the ledger. Goods are found by name
  and model through IDX_SPZL_SPMC.
*/

CREATE DESCENDING INDEX IDX_SPCRKJL_JIAGE ON SPCRKJL (spid, djlx, ywrq, djlsh);
CREATE DESCENDING INDEX IDX_SPCRKJL_DWJIAGE ON SPCRKJL (spid, djlx, wldwid, ywrq, djlsh);
CREATE INDEX IDX_SPZL_SPMC ON SPZL (spmc, xhgg);
