-- The production reference's kinds of equipment: what the equipment units of an enterprise
-- (SPRINV.KOB) refer to by their position number on the equipment scheme.

-- A kind of equipment KOB of an enterprise: name, type and make MAR, product codes OKP and KOD34
-- (OKPD2) and the capacity PROIZV in the unit KEI, whose names the classifiers give; manufacturer
-- NAMEORG, purpose NAZN, kind of electrical equipment OBL (0 drives, 1 thermal, 2 dryers, 3 pumps,
-- 4 fans, 5 lifting and handling, 6 welding, 11 compressors, 12 refrigeration, 7 other; null none).
CREATE TABLE KLOBOB (
  KODP D_KODP NOT NULL,
  KOB INTEGER NOT NULL,
  NAME VARCHAR(250),
  MAR VARCHAR(250),
  OKP VARCHAR(20),
  NOKP COMPUTED BY ((SELECT O.NAME FROM OKP O WHERE O.KOD = KLOBOB.OKP)),
  KOD34 VARCHAR(20),
  NAME34 COMPUTED BY ((SELECT K.NAME FROM KLOK034 K WHERE K.KOD = KLOBOB.KOD34)),
  PROIZV DOUBLE PRECISION,
  KEI INTEGER,
  NKEI COMPUTED BY ((SELECT E.NAME FROM KLEIK E WHERE E.KEI = KLOBOB.KEI)),
  NAMEORG VARCHAR(250),
  NAZN VARCHAR(500),
  OBL SMALLINT,
  CONSTRAINT PK_KLOBOB PRIMARY KEY (KODP, KOB)
);
