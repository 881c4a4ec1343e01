-- The personal account of a payer: the additional information kept per payer and the journal of the
-- reconciliation acts issued from the account.

-- Free text about a payer (its INN), shown and edited beside the account's rows.
CREATE TABLE PAYMENT_ADDINFO (
  ID VARCHAR(40) NOT NULL,
  INN VARCHAR(12),
  NOTE BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_PAYMENT_ADDINFO PRIMARY KEY (ID)
);
CREATE INDEX IDX_PAYMENT_ADDINFO1 ON PAYMENT_ADDINFO (INN);

-- One row an issued reconciliation act: when and by whom it was printed, to which nature user in
-- which region, and the period it covers (NOTE: the period in words as printed on the act).
CREATE TABLE PAYMENT_JORNAL (
  ID VARCHAR(40) NOT NULL,
  NOTE VARCHAR(200),
  KODP D_KODP,
  REG D_REG,
  PDATE DATE,
  PTIME TIME,
  PUSER VARCHAR(100),
  PCOMPUTER VARCHAR(100),
  PBEGINDATE DATE,
  PENDDATE DATE,
  CONSTRAINT PK_PAYMENT_JORNAL PRIMARY KEY (ID)
);
CREATE INDEX IDX_PAYMENT_JORNAL1 ON PAYMENT_JORNAL (REG, PDATE);

