/*
  The print-template database dymb.mdb of an account set: report templates by template type.
  The build adds one default template per template type after the table; more are added from the
  template chooser.
*/

CREATE TABLE dymb (
  bh VARCHAR(30) NOT NULL,
  mblx VARCHAR(50),
  mbm VARCHAR(50),
  xgsj TIMESTAMP,
  mb BLOB SUB_TYPE 0 SEGMENT SIZE 4096,
  CONSTRAINT PK_DYMB PRIMARY KEY (bh)
);
CREATE INDEX IDX_DYMB_MBLX ON dymb (mblx);
