-- The module's copies of the state registers: the wastes allowed at each disposal object, the
-- registration codes of the enterprises' negative-impact objects, the register of negative-impact
-- objects, the public register of complex environmental permits with the permits' land plots, the
-- reference of best available techniques and the classifiers of the disposal-object register.

CREATE INDEX IDX_KLGRORO1 ON KLGRORO (GRORO);

-- The wastes allowed at a disposal object (IDM: KLGRORO.ID); KTV786 the federal catalogue code.
CREATE TABLE KLGRORO_WASTES (
  ID D_ID NOT NULL,
  IDM D_ID,
  GRORO VARCHAR(30),
  KTV786 VARCHAR(13),
  NAME786 VARCHAR(1000),
  CONSTRAINT PK_KLGRORO_WASTES PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLGRORO_WASTES1 ON KLGRORO_WASTES (IDM);

-- The register of objects of negative environmental impact: category, sources, discharges, disposal
-- objects and their totals in t/year.
CREATE TABLE KLNVOS (
  ID D_ID NOT NULL,
  REGN VARCHAR(30),
  PNAZ VARCHAR(1000),
  ADDRESS VARCHAR(1000),
  OWNER VARCHAR(1000),
  JUR_ADDRESS VARCHAR(1000),
  INN VARCHAR(12),
  KAT VARCHAR(10),
  KIST INTEGER,
  SUMM_MA DOUBLE PRECISION,
  KSBR INTEGER,
  SUMM_MV DOUBLE PRECISION,
  KMR INTEGER,
  SUMM_MW DOUBLE PRECISION,
  CO_TWO DOUBLE PRECISION,
  CONSTRAINT PK_KLNVOS PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLNVOS1 ON KLNVOS (REGN);

-- The public register of complex environmental permits; SNAME the best-available-technique
-- reference, DOCREC and DOCDATE the order that approved it.
CREATE TABLE KLNKER (
  ID D_ID NOT NULL,
  KER_REG_NMB VARCHAR(50),
  KER_REG_DATE DATE,
  KER_NMB VARCHAR(50),
  KER_DATE DATE,
  STATUS VARCHAR(100),
  ACTUALITI VARCHAR(100),
  INN VARCHAR(12),
  OGRN VARCHAR(15),
  OPF VARCHAR(100),
  PNAZ VARCHAR(1000),
  JUR_ADDRESS VARCHAR(1000),
  KOD VARCHAR(20),
  IS_BILD VARCHAR(10),
  OBJ_NAME VARCHAR(1000),
  SUBJ VARCHAR(1000),
  ADDRESS VARCHAR(1000),
  REGN VARCHAR(30),
  SNAME VARCHAR(20),
  DOCREC INTEGER,
  DOCDATE DATE,
  CONSTRAINT PK_KLNKER PRIMARY KEY (ID)
);

-- The land plots of a permit (IDM: KLNKER.ID) and the coordinates of their centres.
CREATE TABLE KLNKER_KADNUMS (
  ID D_ID NOT NULL,
  IDM D_ID,
  KADNUM VARCHAR(40),
  SHIR DOUBLE PRECISION,
  DOLG DOUBLE PRECISION,
  CONSTRAINT PK_KLNKER_KADNUMS PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLNKER_KADNUMS1 ON KLNKER_KADNUMS (IDM);

-- References of best available techniques; PRICMPR the text of the approving order.
CREATE TABLE SPRNDT (
  KOD VARCHAR(20) NOT NULL,
  SNAME VARCHAR(20),
  NAME VARCHAR(1000),
  PRICMPR VARCHAR(1000),
  CONSTRAINT PK_SPRNDT PRIMARY KEY (KOD)
);

-- Kinds of disposal objects.
CREATE TABLE KLCODEORO (
  KOD VARCHAR(20) NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLCODEORO PRIMARY KEY (KOD)
);

-- The wastes of the disposal-object register by federal catalogue code.
CREATE TABLE KLO4GRORO (
  KTV786 VARCHAR(13) NOT NULL,
  NAME VARCHAR(1000),
  CONSTRAINT PK_KLO4GRORO PRIMARY KEY (KTV786)
);

INSERT INTO KLCODEORO (KOD, NAME) VALUES ('1', 'Полигон');
INSERT INTO KLCODEORO (KOD, NAME) VALUES ('2', 'Шламохранилище');
INSERT INTO KLCODEORO (KOD, NAME) VALUES ('3', 'Отвал');
