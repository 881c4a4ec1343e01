-- The air pollution fee: calculations of stationary sources with their pollutant rows, the fee for
-- the fuel of mobile sources, the enterprises' increasing coefficients, the fee norms with their
-- regulations and indexation coefficients, the emission permits a calculation reads, and the
-- register of negative-impact objects.

-- Regulations (norm documents); UPD 1 when a regulation amends the one before it.
CREATE TABLE KINDDOC (
  IDNMD INTEGER NOT NULL,
  DOC VARCHAR(1000),
  DI DATE,
  DE DATE,
  UPD SMALLINT,
  CONSTRAINT PK_KINDDOC PRIMARY KEY (IDNMD)
);

-- Indexation coefficient of a regulation's norms in a year.
CREATE TABLE KIND (
  DOCID INTEGER NOT NULL,
  YEAR_ D_YEAR NOT NULL,
  KIND NUMERIC(9, 4),
  CONSTRAINT PK_KIND PRIMARY KEY (DOCID, YEAR_)
);

-- Fee norms for stationary sources: the regulation ID, the pollutant's line NUM in it, roubles per
-- tonne within the permissible emission.
CREATE TABLE B0306 (
  ID INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  KDZV INTEGER NOT NULL,
  NAMEZV VARCHAR(500),
  PNZV VARCHAR(500),
  PDV DOUBLE PRECISION,
  CONSTRAINT PK_B0306 PRIMARY KEY (ID, NUM, KDZV)
);
CREATE INDEX IDX_B0306 ON B0306 (KDZV, NUM);

-- Normative documents of a classifier, and the codes of a pollutant in them.
CREATE TABLE KLASNMD (
  ID INTEGER NOT NULL,
  NAMEKL VARCHAR(31) NOT NULL,
  NAME VARCHAR(1000),
  CONSTRAINT PK_KLASNMD PRIMARY KEY (ID, NAMEKL)
);
CREATE TABLE KLASCODE (
  ID INTEGER NOT NULL,
  NAMEKL VARCHAR(31) NOT NULL,
  CODE INTEGER NOT NULL,
  KODND VARCHAR(30),
  NPP INTEGER,
  CONSTRAINT PK_KLASCODE PRIMARY KEY (ID, NAMEKL, CODE)
);

-- The increasing coefficient of an enterprise, region and year: KEC for stationary sources, KECP for
-- mobile ones, each the product of its factors (KEC1 is shared).
CREATE TABLE BKF (
  ID D_ID NOT NULL,
  YEAR_ D_YEAR,
  KODP D_KODP,
  REG D_REG,
  KEC DOUBLE PRECISION,
  KEC1 DOUBLE PRECISION,
  KEC2 DOUBLE PRECISION,
  KEC3 DOUBLE PRECISION,
  KECP DOUBLE PRECISION,
  KECP2 DOUBLE PRECISION,
  KECP3 DOUBLE PRECISION,
  CONSTRAINT PK_BKF PRIMARY KEY (ID)
);
CREATE INDEX IDX_BKF ON BKF (YEAR_, KODP, REG);

-- The ecological factor of the economic regions, offered for KEC1.
CREATE TABLE SPRKEC (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  KF DOUBLE PRECISION,
  CONSTRAINT PK_SPRKEC PRIMARY KEY (ID)
);

-- Emission permits (NUMPR, DATEPR the number and date of the order, BLANK the form's number, as the
-- permit loader fills them) and the pollutants of a permit: PDS and PDG the permissible emission in
-- g/s and t/year, YEAR1 to YEAR6 per calendar year of the term, VSS and VSG the temporarily agreed
-- emission, KV1 to KV5 per quarter of the term.
CREATE TABLE RAZRVBR (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  NUMREG VARCHAR(50),
  DATEV DATE,
  DATEBEGIN DATE,
  DATEEND DATE,
  NUMPR VARCHAR(50),
  DATEPR DATE,
  BLANK VARCHAR(50),
  PRIM VARCHAR(1000),
  USL VARCHAR(1000),
  CONSTRAINT PK_RAZRVBR PRIMARY KEY (ID)
);
CREATE INDEX IDX_RAZRVBR ON RAZRVBR (KODP, REG);
CREATE TABLE VSV (
  ID D_ID NOT NULL,
  KDZV INTEGER NOT NULL,
  NZV VARCHAR(500),
  SOST SMALLINT,
  PDS DOUBLE PRECISION,
  PDG DOUBLE PRECISION,
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  YEAR6 DOUBLE PRECISION,
  KV1 DOUBLE PRECISION,
  KV2 DOUBLE PRECISION,
  KV3 DOUBLE PRECISION,
  KV4 DOUBLE PRECISION,
  KV5 DOUBLE PRECISION,
  VSS DOUBLE PRECISION,
  VSG DOUBLE PRECISION,
  CONSTRAINT PK_VSV PRIMARY KEY (ID, KDZV)
);

-- A calculation of the fee for stationary sources: an enterprise, region, year, period (0 the year,
-- 1 to 4 the quarter) and the part of the period one permit covers.
CREATE TABLE PAYMENT_AIR (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  KV SMALLINT,
  DATEB DATE,
  DATEE DATE,
  PERM_ID D_ID,
  PERM_NUM VARCHAR(50),
  PERM_DATE DATE,
  FORM_KIND SMALLINT,
  FORM_DATE TIMESTAMP,
  FORM_USER VARCHAR(100),
  CONSTRAINT PK_PAYMENT_AIR PRIMARY KEY (ID)
);
CREATE INDEX IDX_PAYMENT_AIR ON PAYMENT_AIR (KODP, YEAR_, REG, KV);

-- One pollutant of a calculation: tonnes and roubles.
CREATE TABLE PAYMENT_AIR_POLL (
  ID D_ID NOT NULL,
  CODE INTEGER NOT NULL,
  NUM INTEGER,
  PDV DOUBLE PRECISION,
  VSV DOUBLE PRECISION,
  EMISS_FACT DOUBLE PRECISION,
  EMISS_PRIV DOUBLE PRECISION,
  EMISS_PDV DOUBLE PRECISION,
  EMISS_VSV DOUBLE PRECISION,
  EMISS_SLIM DOUBLE PRECISION,
  SUM_PDV DOUBLE PRECISION,
  SUM_VSV DOUBLE PRECISION,
  SUM_SLIM DOUBLE PRECISION,
  SUM_PRIV DOUBLE PRECISION,
  NUMROW INTEGER,
  CONSTRAINT PK_PAYMENT_AIR_POLL PRIMARY KEY (ID, CODE),
  CONSTRAINT FK_PAYMENT_AIR_POLL FOREIGN KEY (ID) REFERENCES PAYMENT_AIR (ID) ON DELETE CASCADE
);

-- Vehicle categories and ecological classes.
CREATE TABLE CATAT (
  CAT VARCHAR(10) NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_CATAT PRIMARY KEY (CAT)
);
CREATE TABLE KLASSAT (
  KLASS VARCHAR(10) NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLASSAT PRIMARY KEY (KLASS)
);

-- The fuel burnt by the mobile sources of an enterprise, region, year and period; IDNORM the norm
-- document of the fuel's norm (B0402.ID), 0 until set.
CREATE TABLE B0501 (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  KV SMALLINT,
  KOD SMALLINT,
  IDNORM INTEGER DEFAULT 0,
  RASX DOUBLE PRECISION,
  LGOTA NUMERIC(9, 3),
  CAT VARCHAR(10),
  KLASS VARCHAR(10),
  REGNUM VARCHAR(11),
  CONSTRAINT PK_B0501 PRIMARY KEY (ID)
);
CREATE INDEX IDX_B0501 ON B0501 (KODP, YEAR_, KV, REG);

-- Register of negative-impact objects: number REGN of an enterprise's object in a region, registered
-- on DATER, of category TYP.
CREATE TABLE EREN (
  KODP D_KODP,
  REG D_REG,
  REGN VARCHAR(30),
  DATER DATE,
  TYP SMALLINT
);
CREATE INDEX IDX_EREN ON EREN (REGN);
