-- Tables of the hazard categories of premises, outdoor installations and buildings.

-- Integer parameters of the enterprise's objects by parameter number NUM and type TYP: NUM 15 TYP 36
-- the category of a premises (1..8 А..Д) or an installation (1..5 АН..ДН), NUM 15 TYP 106 the
-- category of an installation, NUM 17 TYP 36 the automatic fire-extinguishing flag of a premises,
-- NUM 15 TYP 16 the category of a building (1..5 А..Д).
CREATE TABLE OBJPARI (
  ID D_ID NOT NULL,
  NUM INTEGER NOT NULL,
  TYP INTEGER NOT NULL,
  X INTEGER,
  CONSTRAINT PK_OBJPARI PRIMARY KEY (ID, NUM, TYP)
);

-- Combustible materials with their lower heat of combustion QN, MJ/kg.
CREATE TABLE SPRGORMAT (
  KOD VARCHAR(10) NOT NULL,
  NAME VARCHAR(250),
  QN DOUBLE PRECISION,
  CONSTRAINT PK_SPRGORMAT PRIMARY KEY (KOD)
);

SET TERM ^ ;

-- The name of a substance or material of an object follows its code and list: '-' a combustible
-- material, '*' the enterprise's own substances, any other sign the common list.
CREATE TRIGGER FAILURE_CLCPARAMS_ZV_NAME FOR FAILURE_CLCPARAMS
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
  IF (NEW.ZV_SIGN = '-') THEN
    NEW.ZV_NAME = (SELECT NAME FROM SPRGORMAT WHERE KOD = NEW.KOD);
  ELSE IF (NEW.ZV_SIGN = '*') THEN
    NEW.ZV_NAME = (SELECT NAME FROM KLSVP WHERE KODP = NEW.KODP AND KOD = NEW.KOD);
  ELSE
    NEW.ZV_NAME = (SELECT NAME FROM KLSV WHERE KOD = NEW.KOD);
END^

SET TERM ; ^
