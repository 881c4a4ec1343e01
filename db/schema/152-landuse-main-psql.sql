-- The map sheets of a cadastral plot (ZEMKART kind 5) and of a contamination plot go with the plot;
-- ZEMKART.ID1 names rows of several tables (identifiers are unique across them), so no foreign key
-- can.

SET TERM ^ ;

CREATE TRIGGER ZEMUCH_AD FOR ZEMUCH AFTER DELETE AS
BEGIN
  DELETE FROM ZEMKART WHERE ID1 = OLD.ID;
END^

CREATE TRIGGER ZEMUCHZAG_AD FOR ZEMUCHZAG AFTER DELETE AS
BEGIN
  DELETE FROM ZEMKART WHERE ID1 = OLD.ID;
  DELETE FROM ZEMMONT WHERE ID1 = OLD.ID;
END^

SET TERM ; ^
