-- The environments of the fee's budget codes, by which a notice's KBK lines are filled from an
-- accrual's split: PTYPE 1 air from stationary sources, 2 air from mobile sources, 3 water, 4 waste.
UPDATE KLKBK SET PTYPE = 1 WHERE ID = 1;
UPDATE KLKBK SET PTYPE = 3 WHERE ID = 4;
UPDATE KLKBK SET PTYPE = 4 WHERE ID = 5;
INSERT INTO KLKBK (ID, KBK, NAME, PKIND, PTYPE) VALUES (7, '04811201020016000120', 'Плата за выбросы загрязняющих веществ в атмосферный воздух передвижными объектами', 0, 2);
