-- What the 2-TP (waste) documents for the regulator read beside the report tables: the nature-user
-- departments of the regulator by region and the object codes of the enterprises.

-- The regulator's department that serves a region: REG is a region code prefix, NKOM the
-- department's name as the report packet carries it.
CREATE TABLE KOMDATA (
  ID INTEGER NOT NULL,
  REG D_REG,
  NKOM VARCHAR(250),
  INN VARCHAR(12),
  KPP VARCHAR(9),
  CONSTRAINT PK_KOMDATA PRIMARY KEY (ID)
);

-- The state register code of each object of negative impact of an enterprise: whole (REGN, as the
-- registers read it) and in the four parts the 2-TP (waste) packet writes as KT-KP-PN-PO.
CREATE TABLE EREN16 (
  KODP D_KODP NOT NULL,
  REGN VARCHAR(30) DEFAULT '' NOT NULL,
  KT VARCHAR(10),
  KP VARCHAR(10),
  PN VARCHAR(10),
  PO VARCHAR(10),
  CONSTRAINT PK_EREN16 PRIMARY KEY (KODP, REGN)
);
CREATE INDEX IDX_EREN161 ON EREN16 (REGN);
