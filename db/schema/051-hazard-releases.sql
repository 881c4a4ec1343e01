-- Tables of the calculation windows without a map.

-- A second result table of a calculation row (IDM = HELDRA_INFO.ID): the spreading of a liquid
-- keeps the overflow share over the bund here, VAL01 the bund height a, VAL02 the initial level
-- h_o, VAL03 their ratio, VAL04 the share in per cent; read ordered by VAL03.
CREATE TABLE HELDRA_ADDITION (
  ID VARCHAR(40) NOT NULL,
  IDM VARCHAR(40),
  VAL01 DOUBLE PRECISION,
  VAL02 DOUBLE PRECISION,
  VAL03 DOUBLE PRECISION,
  VAL04 DOUBLE PRECISION,
  CONSTRAINT PK_HELDRA_ADDITION PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_ADDITION1 ON HELDRA_ADDITION (IDM);
