-- The energy passport module: the passports of an object (VARIANT 0 the object's own operational
-- row, 1 and above its passports; TASK 1820 energy, 1830 technical passport; KOD the number,
-- DATEO the date of forming, STATE the passport's state, STRUCTID and STRUCTHASH the copy of the
-- object structure the passport was formed on) and the classifier of positions.
CREATE TABLE EN_PASP_BUILD (
  ID D_ID NOT NULL,
  KODP D_KODP,
  BUILDID D_ID,
  VARIANT INTEGER,
  KOD VARCHAR(100),
  DATEB DATE,
  DATEE DATE,
  DATEO DATE,
  TASK INTEGER,
  STATE SMALLINT,
  STRUCTID D_ID,
  STRUCTHASH VARCHAR(100),
  CONSTRAINT PK_EN_PASP_BUILD PRIMARY KEY (ID)
);
CREATE INDEX IDX_EN_PASP_BUILD_BUILD ON EN_PASP_BUILD (BUILDID, VARIANT);

-- Positions compare upper-cased in the Cyrillic collation.
CREATE TABLE KLDOLJ (
  KOD INTEGER NOT NULL,
  DOLJ VARCHAR(250) CHARACTER SET WIN1251 COLLATE PXW_CYRL,
  CONSTRAINT PK_KLDOLJ PRIMARY KEY (KOD)
);
