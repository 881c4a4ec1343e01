-- The reference of best available techniques the permit application's technological norms are
-- compared with: the reference documents (ITS) with their editions, the production processes of a
-- document for emissions to air (SREDA 1) and discharges to water (SREDA 2), their technological
-- indicators by pollutant group, the equipment that meets them, the government list of the principal
-- technological equipment with its indicators, and the links of an application's technologies to
-- emission sources and water outlets. The names a row shows come from the classifiers and from the
-- equipment list.

-- An ITS document: NPP its number (editions of one document share it), YEAR_, TYP, STAT, DOCREC
-- the details of the document. KOD is the internal code, a whole number written as text.
ALTER TABLE SPRNDT
  ADD NPP INTEGER,
  ADD YEAR_ INTEGER,
  ADD TYP VARCHAR(100),
  ADD STAT VARCHAR(100),
  ADD DOCREC VARCHAR(1000);

-- A production process of an ITS (KOD) for one medium: SHIFR its code, KP the production
-- (klproiz; its name is read from PRODREF under that view, since a computed column over a view
-- keeps the structure update from recreating the view), KTP the process (KLTO), XAR the
-- characteristics of productions and technologies, OKDP2 the product (KLOKPD2), KEI and TP the
-- unit of the technological indicator.
CREATE TABLE SPRNDTV (
  ID VARCHAR(20) NOT NULL,
  KOD VARCHAR(20),
  SREDA SMALLINT,
  SHIFR VARCHAR(50),
  KP VARCHAR(20),
  NKP COMPUTED BY ((SELECT FIRST 1 P.NAME FROM PRODREF P WHERE P.KP = SPRNDTV.KP)),
  PROCESS VARCHAR(1000),
  KTP VARCHAR(20),
  NKTP COMPUTED BY ((SELECT T.NAME FROM KLTO T WHERE T.KTP = SPRNDTV.KTP)),
  XAR VARCHAR(2000),
  OKDP2 VARCHAR(20),
  NAMEOKDP2 COMPUTED BY ((SELECT O.NAME FROM KLOKPD2 O WHERE O.KOD = SPRNDTV.OKDP2)),
  KEI INTEGER,
  TP VARCHAR(100),
  CONSTRAINT PK_SPRNDTV PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRNDTV1 ON SPRNDTV (KOD, SREDA);

-- A technological indicator of a process (IDM: SPRNDTV.ID) for a group of pollutants: KODZW their
-- codes joined by commas, NAMEZV the group's name, KLOP its hazard class; VIBPROD the indicator per
-- unit of production in EIVIBPROD, KONC the concentration in EIKONC, each with its conversion
-- coefficient (KVIBPROD, KKONC).
CREATE TABLE SPRNDTVP (
  ID VARCHAR(20) NOT NULL,
  IDM VARCHAR(20),
  KODZW VARCHAR(1000),
  NAMEZV VARCHAR(1000),
  KLOP VARCHAR(10),
  EIVIBPROD VARCHAR(100),
  VIBPROD DOUBLE PRECISION,
  KVIBPROD DOUBLE PRECISION,
  EIKONC VARCHAR(100),
  KONC DOUBLE PRECISION,
  KKONC DOUBLE PRECISION,
  PRIM VARCHAR(2000),
  CONSTRAINT PK_SPRNDTVP PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRNDTVP1 ON SPRNDTVP (IDM);

-- The government list of the principal technological equipment used with best available
-- techniques: NPP the item, KOD its OKOF code (OK0132014), XAR its essential characteristics, NDT the
-- ITS number, SHIFR the code of the technique.
CREATE TABLE SPRNDTR (
  NPP INTEGER NOT NULL,
  KOD VARCHAR(15),
  NAME VARCHAR(1000),
  XAR VARCHAR(2000),
  NDT VARCHAR(50),
  SHIFR VARCHAR(50),
  NOTE VARCHAR(2000),
  CONSTRAINT PK_SPRNDTR PRIMARY KEY (NPP)
);

-- An indicator (NUM within the item) of an equipment item NPP: its name, unit (KEI, EI) and value.
CREATE TABLE SPRNDTRD (
  NPP INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  NAME VARCHAR(1000),
  KEI INTEGER,
  EI VARCHAR(100),
  XAR VARCHAR(1000),
  CONSTRAINT PK_SPRNDTRD PRIMARY KEY (NPP, NUM)
);

-- Equipment of a process (IDM: SPRNDTV.ID) that meets the techniques: the item NPP of the equipment
-- list, whose code, name, characteristics, ITS number and technique it shows.
CREATE TABLE SPRNDTVO (
  ID VARCHAR(20) NOT NULL,
  IDM VARCHAR(20),
  NPP INTEGER,
  KOD COMPUTED BY ((SELECT R.KOD FROM SPRNDTR R WHERE R.NPP = SPRNDTVO.NPP)),
  NAME COMPUTED BY ((SELECT R.NAME FROM SPRNDTR R WHERE R.NPP = SPRNDTVO.NPP)),
  XAR COMPUTED BY ((SELECT R.XAR FROM SPRNDTR R WHERE R.NPP = SPRNDTVO.NPP)),
  NDT COMPUTED BY ((SELECT R.NDT FROM SPRNDTR R WHERE R.NPP = SPRNDTVO.NPP)),
  SHIFR COMPUTED BY ((SELECT R.SHIFR FROM SPRNDTR R WHERE R.NPP = SPRNDTVO.NPP)),
  CONSTRAINT PK_SPRNDTVO PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRNDTVO1 ON SPRNDTVO (IDM);

-- A link of an application's technology (ID1: its PEK row of nt 77) to an emission source (KOD 0,
-- NIZ the source's number) or a water outlet (KOD 1 from the discharge inventory, 2 typed in; NIZ
-- the outlet's identifier).
CREATE TABLE KERNDT (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20),
  NIZ VARCHAR(20),
  KOD SMALLINT,
  CONSTRAINT PK_KERNDT PRIMARY KEY (ID)
);
CREATE INDEX IDX_KERNDT1 ON KERNDT (ID1);
