-- The unified register of objects of negative impact (order 553) over EREN16: the dates of the
-- application and of the registration, the kinds of impact, the additional information, the
-- removal from the register and the actualisation of its data. REGN stays the stored key column:
-- the module writes it as KT-KP-PN-PO together with its parts.
ALTER TABLE EREN16
  ADD DATER DATE,
  ADD DATEZ DATE,
  ADD NEGI VARCHAR(4),
  ADD DOPS VARCHAR(4000),
  ADD NZAY VARCHAR(50),
  ADD DZAY DATE,
  ADD NAKT VARCHAR(50),
  ADD DAKT DATE,
  ADD PRICH VARCHAR(20),
  ADD NAKTU VARCHAR(50),
  ADD DAKTU DATE,
  ADD AKTU VARCHAR(4000);

CREATE INDEX IDX_EREN162 ON EREN16 (KT, KP, PN);

-- The enterprises ticked in the state-registration workplace's navigator (FLAG 1: ticked).
CREATE TABLE GOS_FACTORYLIST (
  KODP D_KODP NOT NULL,
  FLAG SMALLINT,
  CONSTRAINT PK_GOS_FACTORYLIST PRIMARY KEY (KODP)
);

-- The territorial committee (KOMDATA.ID) that serves a region code: RN the code or its beginning.
CREATE TABLE KOMDATAR (
  ID INTEGER NOT NULL,
  RN VARCHAR(11) NOT NULL,
  CONSTRAINT PK_KOMDATAR PRIMARY KEY (ID, RN)
);
CREATE INDEX IDX_KOMDATAR1 ON KOMDATAR (RN);

-- The points that outline an object of negative impact: latitude and longitude in whole degrees,
-- minutes and seconds, with optional plane coordinates in metres.
CREATE TABLE ERENKOOR (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP NOT NULL,
  NUM INTEGER,
  SHIRG INTEGER,
  SHIRM INTEGER,
  SHIRS INTEGER,
  DOLGG INTEGER,
  DOLGM INTEGER,
  DOLGS INTEGER,
  X DOUBLE PRECISION,
  Y DOUBLE PRECISION,
  CONSTRAINT PK_ERENKOOR PRIMARY KEY (ID)
);
CREATE INDEX IDX_ERENKOOR1 ON ERENKOOR (KODP, NUM);

-- The committee's postal address and telephone and its officials' positions, printed on the
-- certificates of the unified register.
ALTER TABLE KOMDATA ADD PADRESS VARCHAR(250), ADD TEL VARCHAR(50);
ALTER TABLE KOMDATAD ADD DOLJ VARCHAR(250);

-- The date the object was put into operation, printed on its certificate.
ALTER TABLE B0002 ADD DATEVE DATE;
