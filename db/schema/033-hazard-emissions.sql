-- Ordinary (non-accident) air emissions computed by the hazard module: the emission sources that
-- have calculations of one method, and the reference values the calculation windows pick.

-- An emission source of an enterprise with calculations of one method: YEAR_ holds the method code
-- (the method library writes it the same way), NIZ the source number, NKIZ its name. The
-- calculations are HELDRA_FAILURE rows whose IDM is this row's ID.
CREATE TABLE HELDRA_AIR (
  ID VARCHAR(40) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ INTEGER,
  NIZ INTEGER,
  NKIZ VARCHAR(250),
  CONSTRAINT PK_HELDRA_AIR PRIMARY KEY (ID)
);
CREATE INDEX IDX_HELDRA_AIR1 ON HELDRA_AIR (KODP, YEAR_, NIZ);

-- Coefficient K1 of evaporation from a spill in a room, by the room's air exchange.
CREATE TABLE AIR_KKOEFF (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  K DOUBLE PRECISION,
  CONSTRAINT PK_AIR_KKOEFF PRIMARY KEY (ID)
);

-- Climate of a place: V the mean annual wind speed (m/s), T the mean annual air temperature (°C).
CREATE TABLE AIR_CLIMATE (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  V DOUBLE PRECISION,
  T DOUBLE PRECISION,
  CONSTRAINT PK_AIR_CLIMATE PRIMARY KEY (ID)
);
