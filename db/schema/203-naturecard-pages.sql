-- The passport's own pages: the title page with its approval and agreement entries, one row per
-- enterprise and region, and the general provisions of each enterprise's passport. The developer is
-- B0000 (210-tables.sql); the contents text is a TEXT row (ID 6, YEAR_ 0).

CREATE TABLE PASP_TIT (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  RUK VARCHAR(250),
  FIO1 VARCHAR(100),
  RUK_OR VARCHAR(250),
  ZAK VARCHAR(250),
  SOG1 VARCHAR(250),
  FIO2 VARCHAR(100),
  GOROD VARCHAR(100),
  CONSTRAINT PK_PASP_TIT PRIMARY KEY (KODP, REG)
);

CREATE TABLE PASP_POL (
  KODP D_KODP NOT NULL,
  TPOLOG BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_PASP_POL PRIMARY KEY (KODP)
);
