-- The event journal's reference-data loaders: the parts of the territory codes that the OKATO
-- loader writes, the generations of OKTMO codes, the postcodes of regions and the sections, groups and
-- positions of the commodity nomenclature of foreign economic activity (TN VED).

-- OKATO by the positions of its 11 digits: KOD2 6-8, KOD3 9-11, R1 1-2, R2 3, R3 4-5, R4 6-7, R5 8;
-- STATUS 0 for a code whose positions 6-8 are "000", else 2.
ALTER TABLE KLOKATO
  ADD KOD2 SMALLINT,
  ADD KOD3 SMALLINT,
  ADD STATUS SMALLINT,
  ADD R1 SMALLINT,
  ADD R2 SMALLINT,
  ADD R3 SMALLINT,
  ADD R4 SMALLINT,
  ADD R5 SMALLINT;

-- Every OKTMO load appends its codes as a new generation numbered by ORDER_NMB (1 the first); the
-- parts of the code and its dates come with it.
ALTER TABLE KLOKTMO
  ADD KOD1 SMALLINT,
  ADD KOD2 SMALLINT,
  ADD KOD3 SMALLINT,
  ADD R1 SMALLINT,
  ADD R2 SMALLINT,
  ADD R3 SMALLINT,
  ADD DATE_IN DATE,
  ADD DATE_UPD DATE;

ALTER TABLE KLREG
  ADD POSTCODE VARCHAR(6);

-- TN VED as its loader reads it: CODE_LEVEL 0 sections (KOD the section padded to 6 and "9999"),
-- 1 groups, 2 commodity positions, 3 subpositions (KOD the parts joined and padded to 10).
ALTER TABLE KLTNVED
  ADD CODE_LEVEL SMALLINT,
  ADD PRIM VARCHAR(2000),
  ADD RAZDEL VARCHAR(2),
  ADD GRUPPA VARCHAR(2),
  ADD TOV_POZ VARCHAR(2),
  ADD SUB_POZ VARCHAR(6);
