-- Tables of the risk-field window: the oil-spill plan's structure and risk data it reads scenarios
-- from, the drawing settings of a site's objects, the pipeline failure statistics and pipe types, the
-- links of objects to pipeline sections and the potential risk at the grid nodes of a site.

-- The structure of an enterprise's oil-spill response plan: the row with ID1 empty is its root.
CREATE TABLE LARNSTR (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  ID1 VARCHAR(40),
  NAME VARCHAR(250),
  CONSTRAINT PK_LARNSTR PRIMARY KEY (ID)
);
CREATE INDEX IDX_LARNSTR1 ON LARNSTR (KODP);

-- RISKDO_DAT, the declared scenarios' risk data, is created with the pool-fire tables (059).

-- How the risk-field map draws the objects of a site (ID) by kind TYP: 10 outdoor installations,
-- 11 calculation points, 14 pipelines; pen WIDTH and Windows colour COLOR (0: the kind's default).
CREATE TABLE OBJNASTRI (
  ID D_ID NOT NULL,
  TYP INTEGER NOT NULL,
  WIDTH INTEGER,
  COLOR INTEGER,
  CONSTRAINT PK_OBJNASTRI PRIMARY KEY (ID, TYP)
);

-- Causes of pipeline depressurisation (PT 1 oil, 2 gas) with the share of each type of
-- depressurisation in percent (FIJ_1 to FIJ_4).
CREATE TABLE PIPES_STAT (
  ID INTEGER NOT NULL,
  REASON_NAME VARCHAR(250),
  PT INTEGER,
  FIJ_1 DOUBLE PRECISION,
  FIJ_2 DOUBLE PRECISION,
  FIJ_3 DOUBLE PRECISION,
  FIJ_4 DOUBLE PRECISION,
  CONSTRAINT PK_PIPES_STAT PRIMARY KEY (ID)
);

-- Pipe types: 1 oil pipeline, 3 gas pipeline.
CREATE TABLE KLTT (
  KTT INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLTT PRIMARY KEY (KTT)
);

-- Text parameters linking an object (ID) to another row: PAR the linked id, TYP and NUM the kind
-- of link (TYP 140, NUM 3: the pipeline section of a map object; TYP 475, NUM 5: a site's
-- calculation point on its parent's map).
CREATE TABLE OBJPARS (
  ID D_ID NOT NULL,
  TYP INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  PAR VARCHAR(40),
  CONSTRAINT PK_OBJPARS PRIMARY KEY (ID, TYP, NUM)
);

-- The potential risk P(a) at one grid node of a site (IDM): metres from the reference point and the
-- node's map pixel.
CREATE TABLE FAILURE_FIELDS (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  XM DOUBLE PRECISION,
  YM DOUBLE PRECISION,
  X INTEGER,
  Y INTEGER,
  PA DOUBLE PRECISION,
  QDJ DOUBLE PRECISION,
  ID_LD VARCHAR(40),
  CONSTRAINT PK_FAILURE_FIELDS PRIMARY KEY (ID)
);
CREATE INDEX IDX_FAILURE_FIELDS1 ON FAILURE_FIELDS (IDM);

INSERT INTO KLTT (KTT, NAME) VALUES (1, 'Нефтепровод');
INSERT INTO KLTT (KTT, NAME) VALUES (3, 'Газопровод');

-- The built-in hazard factors of the grid calculation.
INSERT INTO HELDRA_QGROUP (ID, COMMENTS, GROUPN, BLOCKN) VALUES (1020, 'Избыточное давление', 0, '3');
INSERT INTO HELDRA_QGROUP (ID, COMMENTS, GROUPN, BLOCKN) VALUES (1023, 'Тепловое излучение пожара пролива', 0, '4');
INSERT INTO HELDRA_QGROUP (ID, COMMENTS, GROUPN, BLOCKN) VALUES (1025, 'Тепловое излучение огненного шара', 0, '4');

SET TERM ^ ;

-- The declared scenarios of the oil-spill plan whose root is PROOT: those of the root's enterprise.
CREATE PROCEDURE GETLARNDAT (PROOT VARCHAR(40))
RETURNS (ID VARCHAR(40), SHIFRA VARCHAR(50), SHIFRS VARCHAR(50))
AS
BEGIN
  FOR SELECT D.ID, D.SHIFRA, D.SHIFRS FROM LARNDAT D
      JOIN LARNSTR S ON S.KODP = D.KODP
      WHERE S.ID = :PROOT
      INTO :ID, :SHIFRA, :SHIFRS
  DO
    SUSPEND;
END^

CREATE TRIGGER FAILURE_FIELDS_BI FOR FAILURE_FIELDS
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = CAST(NEXT VALUE FOR GEN_GENID AS VARCHAR(40));
END^

SET TERM ; ^
