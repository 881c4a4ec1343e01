-- Frequencies of the declared accident scenarios (IDDAT: the declaration row, LARNDAT.ID); CHAST
-- is the scenario's frequency, 1/year, kept as the declaration's text. The pool-fire window takes
-- it as the default frequency of a new calculation of a declared scenario.
CREATE TABLE RISKDO_DAT (
  ID VARCHAR(40) NOT NULL,
  IDDAT VARCHAR(40),
  CHAST VARCHAR(40),
  CONSTRAINT PK_RISKDO_DAT PRIMARY KEY (ID)
);
CREATE INDEX IDX_RISKDO_DAT1 ON RISKDO_DAT (IDDAT);
