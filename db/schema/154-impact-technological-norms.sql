-- The technological discharge norms of a permit application read an outlet's working time as hours
-- a day on days a year, and the part of its yearly waste-water volume the window edits (BLIM) beside
-- LIM and SLIM.
ALTER TABLE WATER_OBJ_CHAR
  ADD HOURONDAYFACT DOUBLE PRECISION,
  ADD DAYONYEARFACT DOUBLE PRECISION;
ALTER TABLE WATER_OBJ_VOLUME ADD BLIM DOUBLE PRECISION;

-- A measurement the discharge page adds gets its id from the database.
SET TERM ^ ;

CREATE TRIGGER WATER_QUAL_BI FOR WATER_QUAL
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
END^

SET TERM ; ^
