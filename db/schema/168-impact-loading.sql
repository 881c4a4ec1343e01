-- What the loading of application documents needs beyond the application's own tables: the start
-- year and length of an enterprise's emission inventory project, cleared when the sources of an
-- application replace the inventory, and the municipal code (OKTMO) of a territory by which a
-- document's address finds its region.

ALTER TABLE INVENTORY
  ADD STARTYEAR D_YEAR,
  ADD PROJLENGTH SMALLINT;

ALTER TABLE KLOKATO
  ADD FOKTMO VARCHAR(11);
