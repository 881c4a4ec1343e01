-- Risk data of a declared accident scenario (IDDAT: the declaration row, LARNDAT.ID): its name, its
-- yearly frequency CHAST and conditional probability UCHASTS, both kept as the oil-spill library
-- writes them (text). The pool-fire window takes CHAST as the default frequency of a new
-- calculation of a declared scenario; the risk-field window reads the scenarios' figures.
CREATE TABLE RISKDO_DAT (
  ID VARCHAR(40) NOT NULL,
  IDDAT VARCHAR(40),
  NAME VARCHAR(500),
  CHAST VARCHAR(40),
  UCHASTS VARCHAR(30),
  CONSTRAINT PK_RISKDO_DAT PRIMARY KEY (ID)
);
CREATE INDEX IDX_RISKDO_DAT1 ON RISKDO_DAT (IDDAT);
