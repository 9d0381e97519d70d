/*
  The account-set list main.mdb: registered account sets and the administrator password.
  @ADMIN_DIGEST@ is replaced by the build generator with the quoted salted digest of the default
  password (a build setting); the password is never stored in the clear.
*/

CREATE TABLE ZTLB (
  ztm VARCHAR(100) NOT NULL,
  ztdir VARCHAR(100) NOT NULL,
  bz VARCHAR(200),
  jlrq TIMESTAMP,
  CONSTRAINT UNQ_ZTLB_ZTM UNIQUE (ztm),
  CONSTRAINT UNQ_ZTLB_ZTDIR UNIQUE (ztdir)
);

-- Exactly one row: "pbkdf2-sha256$iterations$salt$hash" (a value without that prefix is a plain
-- password from an older list).
CREATE TABLE ZTGLMM (
  mm VARCHAR(200)
);

INSERT INTO ZTGLMM (mm) VALUES (@ADMIN_DIGEST@);
