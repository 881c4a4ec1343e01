-- The material balance of the object structure: what each flow row of an equipment unit names
-- (a part, an energy kind and fuel, a pollutant of the air or of discharges, a waste kind and what
-- is done with it, the product or part an input is spent on) and the names the database gives for
-- it; parts carry their unit weight and unit; the fuels of boiler fuel.

-- The weight of one unit VES (t) and the unit KEI of a part, whose name the unit classifier gives.
ALTER TABLE SPRDET
  ADD VES DOUBLE PRECISION,
  ADD KEI INTEGER,
  ADD NKEI COMPUTED BY ((SELECT FIRST 1 E.NAME FROM KLEIK E WHERE E.KEI = SPRDET.KEI));

-- Fuels (the classifier "sprtopl") of the energy kind boiler fuel.
CREATE TABLE SPRTOPL (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_SPRTOPL PRIMARY KEY (ID)
);

-- A part ID1 (SPRDET) entering or leaving a unit, spent on IDP: a finished product (TYPP 0,
-- SPRPPR.ID) or a part (TYPP 1, SPRDET.ID).
ALTER TABLE SPRDETIN
  ADD ID1 D_ID,
  ADD IDP D_ID,
  ADD TYPP SMALLINT,
  ADD KOD COMPUTED BY ((SELECT FIRST 1 D.KOD FROM SPRDET D WHERE D.ID = SPRDETIN.ID1)),
  ADD NAME COMPUTED BY ((SELECT FIRST 1 D.NAME FROM SPRDET D WHERE D.ID = SPRDETIN.ID1));

-- Energy of the kind VID (index of the fixed list, 8 boiler fuel of the fuel IDT), spent on IDP.
ALTER TABLE SPRENIN
  ADD VID SMALLINT,
  ADD IDT INTEGER,
  ADD IDP D_ID,
  ADD TYPP SMALLINT;

-- The air pollutant's name.
ALTER TABLE SPRVIBIN
  ADD NAME COMPUTED BY ((SELECT FIRST 1 COALESCE(Z.NAME, Z.NAMEK) FROM KLZAV Z WHERE Z.KDZV = LPAD(SPRVIBIN.KDZV, 4, '0')));

-- The substance KZW of discharges and its name.
ALTER TABLE SPRVIPIN
  ADD KZW VARCHAR(20),
  ADD NAME COMPUTED BY ((SELECT FIRST 1 W.NAME FROM KLZW W WHERE W.KZW = SPRVIPIN.KZW));

-- The waste kind ID1 (KLOTX) with its codes and name, and the operation KCP (list 133 of SPR01)
-- with its name.
ALTER TABLE SPROTIN
  ADD ID1 D_ID,
  ADD KCP INTEGER,
  ADD KTV COMPUTED BY ((SELECT FIRST 1 O.KTV FROM KLOTX O WHERE O.ID = SPROTIN.ID1)),
  ADD KTV786 COMPUTED BY ((SELECT FIRST 1 O.KTV786 FROM KLOTX O WHERE O.ID = SPROTIN.ID1)),
  ADD NAME COMPUTED BY ((SELECT FIRST 1 O.NAME FROM KLOTX O WHERE O.ID = SPROTIN.ID1)),
  ADD NAZN COMPUTED BY ((SELECT FIRST 1 S.NAME FROM SPR01 S WHERE S.ID = 133 AND S.VAL = SPROTIN.KCP));

CREATE INDEX IDX_SPRDETIN2 ON SPRDETIN (KODP, IN_TO);
CREATE INDEX IDX_SPRENIN2 ON SPRENIN (KODP, IN_TO);
CREATE INDEX IDX_SPRVIBIN2 ON SPRVIBIN (KODP, IN_TO);
CREATE INDEX IDX_SPRVIPIN2 ON SPRVIPIN (KODP, IN_TO);
CREATE INDEX IDX_SPROTIN2 ON SPROTIN (KODP, IN_TO);
