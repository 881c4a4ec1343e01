-- The hydrodynamic accident module's method parameter store: the parameter dictionary of each method
-- and the values of each calculation (an accident of the hazard register).

-- A parameter of a method: its number (the Tag of its control), name, type (0 integer, 1 number with
-- PREC decimals, 2 text).
CREATE TABLE SPRMETODICSPAR (
  METODICID INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  NAME VARCHAR(100),
  REM VARCHAR(500),
  TYP SMALLINT,
  PREC SMALLINT,
  CONSTRAINT PK_SPRMETODICSPAR PRIMARY KEY (METODICID, NUM)
);

-- The value of a parameter in one calculation: METODICID the calculation (HELDRA_FAILURE.ID), KIND
-- the method.
CREATE TABLE METODICDATA (
  METODICID VARCHAR(40) NOT NULL,
  PARID INTEGER NOT NULL,
  KIND INTEGER NOT NULL,
  VAL VARCHAR(250),
  CONSTRAINT PK_METODICDATA PRIMARY KEY (METODICID, PARID, KIND)
);
