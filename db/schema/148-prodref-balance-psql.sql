-- Triggers of the material balance: a part row belongs to the enterprise of its part, a waste row
-- to the enterprise of its waste kind (the balance windows insert them without the enterprise).

SET TERM ^ ;

CREATE TRIGGER SPRDETIN_KODP FOR SPRDETIN BEFORE INSERT
AS
BEGIN
  IF (NEW.KODP IS NULL) THEN
    SELECT FIRST 1 D.KODP FROM SPRDET D WHERE D.ID = NEW.ID1 INTO NEW.KODP;
END^

CREATE TRIGGER SPROTIN_KODP FOR SPROTIN BEFORE INSERT
AS
BEGIN
  IF (NEW.KODP IS NULL) THEN
    SELECT FIRST 1 O.KODP FROM KLOTX O WHERE O.ID = NEW.ID1 INTO NEW.KODP;
END^

SET TERM ; ^
