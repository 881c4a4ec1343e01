-- The nature user's address by its parts (KREG the address code of the region classifier) and its
-- federal level flag, which the air-fee exchange package and the passport's enterprise card carry.
ALTER TABLE B0002 ADD POSTCODE VARCHAR(10);
ALTER TABLE B0002 ADD KREG D_REG;
ALTER TABLE B0002 ADD STREET VARCHAR(150);
ALTER TABLE B0002 ADD DOM VARCHAR(50);
ALTER TABLE B0002 ADD FEDERAL D_FLAG;
