-- Tables of the potential risk at chosen points and along pipeline sections: the probability of each
-- scenario at a point, P(a) of a point, the objects near a pipeline section with its failure
-- statistics, and the routines that walk the sections and their declared scenarios.

-- The probability QDJ (0 to 1) of scenario IDSC at point IDM of site IDS, with the scenario's
-- frequency QJ capped at 1. Along a pipeline section IDS is the zone the point lies in, QJ the
-- zone's coefficient and CLC_CHAST the section's frequency factor.
CREATE TABLE FAILURE_PROBABILITY (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  QDJ DOUBLE PRECISION,
  QJ DOUBLE PRECISION,
  IDS VARCHAR(40),
  IDSC VARCHAR(40),
  CLC_CHAST DOUBLE PRECISION,
  CONSTRAINT PK_FAILURE_PROBABILITY PRIMARY KEY (ID)
);
CREATE INDEX IDX_FAILURE_PROBABILITY1 ON FAILURE_PROBABILITY (IDS);
CREATE INDEX IDX_FAILURE_PROBABILITY2 ON FAILURE_PROBABILITY (IDM);

-- The potential risk R, per year, at a point of risk calculation (IDROOM, an OBJSTR row).
CREATE TABLE POJRISK (
  IDROOM VARCHAR(40) NOT NULL,
  R DOUBLE PRECISION,
  CONSTRAINT PK_POJRISK PRIMARY KEY (IDROOM)
);

-- Objects near a pipeline section (ID1): ID the object, TYP its kind; the object's coefficient K is
-- its OBJPARF row NUM 15 of type TYP + 500.
CREATE TABLE B3009NEAR (
  ID VARCHAR(40) NOT NULL,
  ID1 VARCHAR(40) NOT NULL,
  TYP INTEGER,
  CONSTRAINT PK_B3009NEAR PRIMARY KEY (ID, ID1)
);
CREATE INDEX IDX_B3009NEAR1 ON B3009NEAR (ID1);

-- The failure frequency VER of a pipeline section (ID), per year.
CREATE TABLE B3009_AV (
  ID VARCHAR(40) NOT NULL,
  VER DOUBLE PRECISION,
  CONSTRAINT PK_B3009_AV PRIMARY KEY (ID)
);

-- The share UCHAST of a pipeline section (ID) in the scenarios of its declarations.
CREATE TABLE B3009_DS (
  ID VARCHAR(40) NOT NULL,
  UCHAST DOUBLE PRECISION,
  CONSTRAINT PK_B3009_DS PRIMARY KEY (ID)
);

SET TERM ^ ;

-- The descendants of row PID of a tree table: only the pipeline sections (B3009 over IDM) are kept
-- as a tree by the risk calculations, so other tables give nothing.
CREATE PROCEDURE GETCHILDS (TABLENAME VARCHAR(31), PARENTFIELD VARCHAR(31), IDFIELD VARCHAR(31), PID VARCHAR(40))
RETURNS (ID VARCHAR(40))
AS
BEGIN
  IF (UPPER(TABLENAME) <> 'B3009') THEN
    EXIT;
  FOR WITH RECURSIVE TREE AS (
        SELECT B.ID FROM B3009 B WHERE B.IDM = :PID
        UNION ALL
        SELECT B.ID FROM B3009 B JOIN TREE T ON B.IDM = T.ID)
      SELECT ID FROM TREE INTO :ID
  DO
    SUSPEND;
END^

-- The declared scenarios (LARNDAT rows) whose links name the pipeline section PSECTION as their object.
CREATE PROCEDURE GETLARNTR (PSECTION VARCHAR(40), PKIND VARCHAR(40))
RETURNS (ID VARCHAR(40))
AS
BEGIN
  FOR SELECT D.ID FROM LARNDAT D
      WHERE EXISTS (SELECT 1 FROM LARNDATR R WHERE R.ID1 = D.ID AND R.IDT = :PSECTION)
      ORDER BY D.SHIFRA, D.ID
      INTO :ID
  DO
    SUSPEND;
END^

-- The same declarations as GETLARNTR, as the source of the section's risk data.
CREATE PROCEDURE GETLARNTRDAN (PSECTION VARCHAR(40))
RETURNS (ID VARCHAR(40))
AS
BEGIN
  FOR SELECT ID FROM GETLARNTR(:PSECTION, NULL) INTO :ID
  DO
    SUSPEND;
END^

CREATE TRIGGER FAILURE_PROBABILITY_BI FOR FAILURE_PROBABILITY
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = CAST(NEXT VALUE FOR GEN_GENID AS VARCHAR(40));
END^

SET TERM ; ^
