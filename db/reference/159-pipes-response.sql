-- Machines of an emergency rescue unit with their norm time of loading or unloading and riggers.
INSERT INTO KLTIMELOADING (ID, NAME, TIMEN, KTAK) VALUES (1, 'Экскаватор ЭО-2621', 6, 3);
INSERT INTO KLTIMELOADING (ID, NAME, TIMEN, KTAK) VALUES (2, 'Бульдозер ДЗ-42', 8, 2);
INSERT INTO KLTIMELOADING (ID, NAME, TIMEN, KTAK) VALUES (3, 'Нефтесборщик НСС-10', 4, 2);
INSERT INTO KLTIMELOADING (ID, NAME, TIMEN, KTAK) VALUES (4, 'Боновое заграждение БЗ-300 (комплект 100 м)', 3, 4);
INSERT INTO KLTIMELOADING (ID, NAME, TIMEN, KTAK) VALUES (5, 'Мотопомпа МП-1600', 1, 1);
