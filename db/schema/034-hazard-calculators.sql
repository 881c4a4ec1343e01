-- Reference data of the hazard calculators.

-- Combustible substances classified by their sensitivity to a blast (CLASS 1 to 4) with the
-- correction parameters of the fuel-air methods; ZV_SIGN ' ' the common substance list, '*' the
-- enterprise's own.
CREATE TABLE HELDRA_COMBMAT (
  KOD VARCHAR(10) NOT NULL,
  ZV_SIGN CHAR(1) DEFAULT ' ' NOT NULL,
  NAME VARCHAR(250),
  SINON VARCHAR(250),
  CLASS SMALLINT,
  BETA DOUBLE PRECISION,
  BETA404 DOUBLE PRECISION,
  BETA159 DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_COMBMAT PRIMARY KEY (KOD, ZV_SIGN)
);
