-- Combustible materials of the fire load with their lower heat of combustion, MJ/kg, as fire-safety
-- handbooks tabulate them.
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('1', 'Древесина (сосна)', 13.8);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('2', 'Бумага', 13.4);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('3', 'Картон', 16.5);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('4', 'Хлопок', 15.7);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('5', 'Резина', 33.5);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('6', 'Полиэтилен', 47.1);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('7', 'Полистирол', 39.0);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('8', 'Поливинилхлорид', 14.3);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('9', 'Дизельное топливо', 43.0);
INSERT INTO SPRGORMAT (KOD, NAME, QN) VALUES ('10', 'Масло трансформаторное', 43.1);

-- The lower heat of combustion the fire-load calculator asks the substance list for (543/17, MJ/kg).
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('1', 543, 17, 50.03, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('2', 543, 17, 46.33, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('3', 543, 17, 45.72, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('4', 543, 17, 18.6, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('6', 543, 17, 40.576, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('7', 543, 17, 40.94, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('8', 543, 17, 28.58, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('9', 543, 17, 19.93, 'NIST Chemistry WebBook');
INSERT INTO KLSVPAR (KOD, PARID, EI, VAL, SOURCE) VALUES ('10', 543, 17, 26.8, 'NIST Chemistry WebBook');
