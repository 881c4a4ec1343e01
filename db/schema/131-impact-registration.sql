-- What the registration window, its permits and its prints read beyond the register's own tables:
-- the water-use permits of an enterprise (kept by the water module's windows), the additional
-- economic activity codes of an enterprise, the regulator department's head office name and its
-- head's full name.

-- A water-use (discharge) permit of an enterprise: IDR its number within the enterprise, NRAS the
-- permit's number, DATEO the date of the document, DATEB-DATEE its validity, DATEPR the date of its
-- extension.
CREATE TABLE WATER_PERMIT_LIST (
  KODP D_KODP NOT NULL,
  IDR INTEGER NOT NULL,
  NRAS VARCHAR(100),
  DATEO DATE,
  DATEB DATE,
  DATEE DATE,
  DATEPR DATE,
  CONSTRAINT PK_WATER_PERMIT_LIST PRIMARY KEY (KODP, IDR)
);

-- The enterprise's further economic activity codes after OKOH1, as the extract lists them.
ALTER TABLE B0002 ADD OKVEDS VARCHAR(500);

-- NUPR: the name of the regulator's head office over the department NKOM.
ALTER TABLE KOMDATA ADD NUPR VARCHAR(250);

-- FIO: the full name of the department's head (the row of KOD 1 of a region).
ALTER TABLE KOMDATAD ADD FIO VARCHAR(250);
