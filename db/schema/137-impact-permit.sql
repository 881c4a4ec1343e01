-- The complex environmental permit application and the declaration of environmental impact: the
-- application's year of each enterprise, and the permitted and temporarily agreed emissions of an
-- air-emission permit by source and pollutant.

-- The year the enterprise's application is prepared for.
CREATE TABLE KER (
  KODP D_KODP NOT NULL,
  YEAR_ INTEGER,
  CONSTRAINT PK_KER PRIMARY KEY (KODP)
);

-- The permitted emission of a pollutant (KDZV) of a source (NIZ) under a permit (IDR, RAZRVBR.ID):
-- MOS g/s, MOG t/year.
CREATE TABLE RAZRVBR_NORM (
  ID D_ID NOT NULL,
  IDR D_ID NOT NULL,
  KODP D_KODP,
  NIZ INTEGER,
  KDZV VARCHAR(10),
  MOS DOUBLE PRECISION,
  MOG DOUBLE PRECISION,
  CONSTRAINT PK_RAZRVBR_NORM PRIMARY KEY (ID)
);
CREATE INDEX IDX_RAZRVBR_NORM1 ON RAZRVBR_NORM (IDR, NIZ);

-- The temporarily agreed emission (MOG t/year) of a pollutant of a source under a permit.
CREATE TABLE RAZRVBR_NORMVSV (
  ID D_ID NOT NULL,
  IDR D_ID NOT NULL,
  KODP D_KODP,
  NIZ INTEGER,
  KDZV VARCHAR(10),
  MOG DOUBLE PRECISION,
  CONSTRAINT PK_RAZRVBR_NORMVSV PRIMARY KEY (ID)
);
CREATE INDEX IDX_RAZRVBR_NORMVSV1 ON RAZRVBR_NORMVSV (IDR, NIZ, KDZV);

-- The declaration's waste tables: whether a waste is municipal solid waste, the register number or
-- code of the party a waste is transferred to, and the disposal object of a placement.
ALTER TABLE LIMIT_PHSV ADD ISTKO D_FLAG;
ALTER TABLE INVPER ADD REGPOL VARCHAR(30);
ALTER TABLE INVRAZ ADD IDPOL D_ID;
