-- A farm plot's monitoring sites go with the plot (ZEMMONT.ID1 names contamination plots too).

SET TERM ^ ;

CREATE TRIGGER ZEMUCHSX_AD FOR ZEMUCHSX AFTER DELETE AS
BEGIN
  DELETE FROM ZEMMONT WHERE ID1 = OLD.ID;
END^

SET TERM ; ^
