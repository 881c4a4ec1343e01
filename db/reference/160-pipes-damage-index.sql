-- The specific environmental damage per tonne of lost oil by area index of the trunk pipeline routes
-- (roubles per tonne: surface waters, soil, atmosphere).
INSERT INTO B3022 (ID, RP, RZ, RA) VALUES (1, 36850, 7370, 1840);
INSERT INTO B3022 (ID, RP, RZ, RA) VALUES (2, 44220, 8840, 2210);
INSERT INTO B3022 (ID, RP, RZ, RA) VALUES (3, 51590, 10320, 2580);
INSERT INTO B3022 (ID, RP, RZ, RA) VALUES (4, 58960, 11790, 2950);
INSERT INTO B3022 (ID, RP, RZ, RA) VALUES (5, 66330, 13270, 3320);
