-- Around the accident register: accidents at operated objects, the substances of each method and
-- the classification of combustible substances by sensitivity.

-- Accidents at the enterprise's operated objects (a pipeline section ADD_ID, a B3009 row, or a
-- place typed as text): when each happened, was detected (FDET*), reported (FALARMDATE), inspected
-- (FINSPDATE) and liquidated (FBEGIN*, FEND*); hours and minutes as two-character texts.
CREATE TABLE HELDRA_FAILPARAMS (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  FDATE DATE,
  FTIME VARCHAR(20),
  PLACE VARCHAR(500),
  ADD_ID VARCHAR(40),
  FBIO BLOB SUB_TYPE TEXT,
  FNOTE BLOB SUB_TYPE TEXT,
  FDETDATE DATE,
  FDETH VARCHAR(2),
  FDETM VARCHAR(2),
  FALARMDATE DATE,
  FINSPDATE DATE,
  FBEGIN DATE,
  FBEGH VARCHAR(2),
  FBEGM VARCHAR(2),
  FEND DATE,
  FENDH VARCHAR(2),
  FENDM VARCHAR(2),
  CONSTRAINT PK_HELDRA_FAILPARAMS PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_FAILPARAMS1 ON HELDRA_FAILPARAMS (KODP, FDATE);

-- Substances a method (IDM, a HELDRA_METODICS row) applies to: KOD as the waste directory's
-- substance picker answers it; NAME is taken from the common substance list when posted.
CREATE TABLE HELDRA_MATERIALS (
  ID VARCHAR(40) NOT NULL,
  IDM INTEGER,
  KOD VARCHAR(11),
  NAME VARCHAR(250),
  PNAME VARCHAR(500),
  CONSTRAINT PK_HELDRA_MATERIALS PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_MATERIALS1 ON HELDRA_MATERIALS (IDM);

-- Combustible substances by sensitivity class (CLASS 1 to 4): the code KOD in the enterprise's own
-- list (ZV_SIGN '*') or the common list (' '), a synonym and the correction parameters of the
-- three normative documents.
CREATE TABLE HELDRA_COMBMAT (
  KOD VARCHAR(10) NOT NULL,
  ZV_SIGN CHAR(1) DEFAULT ' ' NOT NULL,
  CLASS SMALLINT,
  NAME VARCHAR(250),
  SINON VARCHAR(250),
  BETA DOUBLE PRECISION,
  BETA404 DOUBLE PRECISION,
  BETA159 DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_COMBMAT PRIMARY KEY (KOD, ZV_SIGN)
);

SET TERM ^ ;

CREATE TRIGGER HELDRA_MATERIALS_BIU FOR HELDRA_MATERIALS
ACTIVE BEFORE INSERT OR UPDATE
AS
BEGIN
  IF (INSERTING OR NEW.KOD IS DISTINCT FROM OLD.KOD) THEN
    NEW.NAME = (SELECT NAME FROM KLSV WHERE KOD = TRIM(NEW.KOD));
END^

SET TERM ; ^
