-- The oil-sludge pits of the sludge module: which temporary storage objects are oil-sludge pits, with
-- their disposal objects, the water in a pit per month, the transport kinds, and what the movement
-- records of the waste module need to pair the two sides of a move inside an enterprise group.

-- A temporary storage object (WASTE_KLTEMPSTORE) with a row here is an oil-sludge pit; ID_POL its
-- disposal object (POLIGONS), null while not linked.
CREATE TABLE SHLAMA (
  ID D_ID NOT NULL,
  ID_POL D_ID,
  CONSTRAINT PK_SHLAMA PRIMARY KEY (ID)
);

-- The water in a pit's content, tonnes, per year and month (created when first entered).
CREATE TABLE SHLAMV (
  ID D_ID NOT NULL,
  YEAR_ INTEGER NOT NULL,
  PER INTEGER NOT NULL,
  V DOUBLE PRECISION,
  CONSTRAINT PK_SHLAMV PRIMARY KEY (ID, YEAR_, PER)
);

-- Kinds of transport of the movement records.
CREATE TABLE KLT (
  KTO VARCHAR(10) NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLT PRIMARY KEY (KTO)
);

-- A kind of waste is matched between the enterprises of a group by its passport number.
ALTER TABLE KLOTX ADD NUMPAS INTEGER;

-- The rest of a kind's passport, copied with the kind to another enterprise of the group.
ALTER TABLE B1001OT
  ADD VLAG DOUBLE PRECISION,
  ADD KGO INTEGER,
  ADD ISP_AN VARCHAR(500),
  ADD DOK VARCHAR(500),
  ADD DA_VID DATE,
  ADD ORGAN VARCHAR(500),
  ADD SROK DATE,
  ADD RAD VARCHAR(250),
  ADD IST VARCHAR(500),
  ADD NPROT VARCHAR(50),
  ADD LAB VARCHAR(500),
  ADD DOK1 VARCHAR(500),
  ADD DA_VID1 DATE,
  ADD ORGAN1 VARCHAR(500),
  ADD SROK1 DATE;

-- A component of a kind's composition: its substance code, shares by mass, in mg and in the dry
-- matter (an even PROC_VV marks a component with a substance card of the enterprise), and whether it
-- is natural.
ALTER TABLE B1001KOM
  ADD KOD_KOM VARCHAR(10),
  ADD PROC_MG DOUBLE PRECISION,
  ADD PROC_VV DOUBLE PRECISION,
  ADD PRNAT INTEGER;

ALTER TABLE KLSVP ADD NMDKFSRX VARCHAR(500);

-- The text the pits report prints for a pit without disposal object, and the disposal object's name
-- in the state register.
ALTER TABLE WASTE_KLTEMPSTORE ADD NKTPOVX VARCHAR(500);
ALTER TABLE POLIGONS ADD OGRNAL VARCHAR(500);

-- The pit of a record (ID_PL), the record it derives from (IDSVO), transport kind and its
-- organisation's contract (KTO, IDT), the technology of a use or neutralisation (KTEX), and the names
-- the pits' lists show.
ALTER TABLE INVOBR ADD IDSVO D_ID;
ALTER TABLE INVPOST
  ADD KTO VARCHAR(10),
  ADD IDT D_ID,
  ADD IDSVO D_ID,
  ADD NKTO COMPUTED BY ((SELECT T.NAME FROM KLT T WHERE T.KTO = INVPOST.KTO)),
  ADD NPL COMPUTED BY ((SELECT S.NOB FROM WASTE_KLTEMPSTORE S WHERE S.ID = INVPOST.ID_PL));
ALTER TABLE INVPER
  ADD ID_PL D_ID,
  ADD KTO VARCHAR(10),
  ADD IDT D_ID,
  ADD IDSVO D_ID,
  ADD NKTO COMPUTED BY ((SELECT T.NAME FROM KLT T WHERE T.KTO = INVPER.KTO)),
  ADD NPL COMPUTED BY ((SELECT S.NOB FROM WASTE_KLTEMPSTORE S WHERE S.ID = INVPER.ID_PL));
ALTER TABLE INVISP
  ADD ID_PL D_ID,
  ADD KTEX D_ID,
  ADD IDSVO D_ID,
  ADD NTEX COMPUTED BY ((SELECT T.NAME FROM WASTE_TECHNLIST T WHERE T.ID = INVISP.KTEX));
ALTER TABLE INVOBZ
  ADD ID_PL D_ID,
  ADD KTEX D_ID,
  ADD IDSVO D_ID,
  ADD NTEX COMPUTED BY ((SELECT T.NAME FROM WASTE_TECHNLIST T WHERE T.ID = INVOBZ.KTEX));

CREATE INDEX IDX_INVOBR2 ON INVOBR (ID_PL, DATEOTX);
CREATE INDEX IDX_INVPOST2 ON INVPOST (ID_PL, DATEOTX);
CREATE INDEX IDX_INVPER2 ON INVPER (ID_PL, DATEOTX);
CREATE INDEX IDX_INVISP2 ON INVISP (ID_PL, DATEOTX);
CREATE INDEX IDX_INVOBZ2 ON INVOBZ (ID_PL, DATEOTX);
