-- Regions, territories (OKATO) and municipal territories (OKTMO) of the demo region.

-- Regions down to the settlement level; a region code begins with the codes above it.
INSERT INTO KLREG (KOD, NAME, LEV, TIP, OKATO) VALUES ('50', 'Московская область', 0, 1, '46000000000');
INSERT INTO KLREG (KOD, NAME, LEV, TIP, OKATO) VALUES ('50201', 'Люберецкий район', 1, 5, '46231000000');
INSERT INTO KLREG (KOD, NAME, LEV, TIP, OKATO) VALUES ('5020101', 'г. Дзержинский', 2, 7, '46409000000');
INSERT INTO KLREG (KOD, NAME, LEV, TIP, OKATO) VALUES ('502010100001', 'пос. Заводской', 3, 12, '46409000001');

INSERT INTO KLOKATO (KOD, NAME, RAZDEL, OKTMO) VALUES ('46000000000', 'Московская область', 1, '46000000');
INSERT INTO KLOKATO (KOD, NAME, RAZDEL, OKTMO) VALUES ('46231000000', 'Люберецкий район', 1, NULL);
INSERT INTO KLOKATO (KOD, NAME, RAZDEL, OKTMO) VALUES ('46409000000', 'г. Дзержинский', 1, '46709000');
INSERT INTO KLOKATO (KOD, NAME, RAZDEL, OKTMO) VALUES ('46409000001', 'пос. Заводской', 2, '46709000');

INSERT INTO KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) VALUES ('46000000', 'Московская область', 1, 1, '46000000000');
INSERT INTO KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) VALUES ('46709000', 'городской округ Дзержинский', 2, 1, '46409000000');
INSERT INTO KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) VALUES ('46709000001', 'г Дзержинский', 3, 2, '46409000000');
