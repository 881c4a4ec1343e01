-- Numeric parameters of the enterprise's objects by parameter number NUM and type TYP (TYP 751,
-- NUM 2: the frequency of an object's accident scenario, 1/year), read by the map calculation
-- windows when they start a scenario's calculation from the object structure.
CREATE TABLE OBJPARF (
  ID D_ID NOT NULL,
  NUM INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  X DOUBLE PRECISION,
  CONSTRAINT PK_OBJPARF PRIMARY KEY (ID, NUM, TYP)
);
