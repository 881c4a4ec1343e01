-- The calculation lines of the older versions of the air fee: one line per pollutant and permit
-- period (ID, 0 for the first) of a quarter (KV; another value for the whole year). CONVERT stays
-- empty until the line is converted into a calculation.
CREATE TABLE B0308 (
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  KV SMALLINT,
  ID INTEGER,
  KDZV INTEGER,
  NUM INTEGER,
  MOG DOUBLE PRECISION,
  RSG1 DOUBLE PRECISION,
  RSG2 DOUBLE PRECISION,
  LIMG DOUBLE PRECISION,
  SUMRSG1 DOUBLE PRECISION,
  SUMRSG2 DOUBLE PRECISION,
  SUMLIMG DOUBLE PRECISION,
  PDV DOUBLE PRECISION,
  VSV DOUBLE PRECISION,
  MOGL DOUBLE PRECISION,
  SUMLRSG DOUBLE PRECISION,
  NR INTEGER,
  CONVERT SMALLINT
);
CREATE INDEX IDX_B0308 ON B0308 (KODP, YEAR_, REG, KV);
