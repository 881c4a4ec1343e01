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

-- The verifications of a metering device (ID1, an OBJSTR row): the actual date and the planned one
-- as it was shown.
CREATE TABLE EQUIP_POVDATE (
  ID D_ID NOT NULL,
  ID1 D_ID,
  TESTDATE DATE,
  POVDATE VARCHAR(20),
  CONSTRAINT PK_EQUIP_POVDATE PRIMARY KEY (ID)
);
CREATE INDEX IDX_EQUIP_POVDATE_ID1 ON EQUIP_POVDATE (ID1);

-- The readings of a metering device; the database numbers them.
CREATE TABLE EQUIP_DATA (
  ID D_ID NOT NULL,
  ID1 D_ID,
  CDATE TIMESTAMP,
  POK DOUBLE PRECISION,
  CONSTRAINT PK_EQUIP_DATA PRIMARY KEY (ID)
);
CREATE INDEX IDX_EQUIP_DATA_ID1 ON EQUIP_DATA (ID1, CDATE);

SET TERM ^ ;

CREATE TRIGGER EQUIP_DATA_BI FOR EQUIP_DATA
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
END^

SET TERM ; ^

-- The copies of an object structure a passport was formed on (STRUCTID the passport's structure).
CREATE TABLE OBJSTR_STORE (
  ID D_ID NOT NULL,
  ID1 D_ID,
  STRUCTID D_ID,
  TYP INTEGER,
  NAME VARCHAR(250),
  NUM VARCHAR(50),
  OBOZN VARCHAR(50),
  KODP D_KODP,
  CONSTRAINT PK_OBJSTR_STORE PRIMARY KEY (ID)
);

-- What the host's exchange exports of a block: per table the select of its rows and the update rule
-- ("1," and the key columns).
CREATE TABLE EXPORTDATA (
  BLOCK INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  TASK INTEGER NOT NULL,
  TBL VARCHAR(60),
  QUERY VARCHAR(4000),
  UPD VARCHAR(250),
  CONSTRAINT PK_EXPORTDATA PRIMARY KEY (BLOCK, NUM, TASK)
);
