-- The demo enterprise's emission sources of 2010, from which its 2-TP (air) is filled: a boiler
-- house and a synthesis workshop with their pollutants, permissible emissions (period -1) and a
-- cyclone on the workshop.

UPDATE B0002 SET ADRI = '140090, Московская область, г. Дзержинский, ул. Заводская, д. 1',
                 ADR = 'Московская область, г. Дзержинский, ул. Заводская, д. 1', KOPF = '12267', KFS = '16'
  WHERE KOD = '0000001';

UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('0301', 'Азота диоксид', 1) MATCHING (KDZV);
UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('0303', 'Аммиак', 1) MATCHING (KDZV);
UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('0330', 'Сера диоксид', 1) MATCHING (KDZV);
UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('0337', 'Углерода оксид', 1) MATCHING (KDZV);
UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('0410', 'Метан', 1) MATCHING (KDZV);
UPDATE OR INSERT INTO KLZAV (KDZV, NAMEK, SOST) VALUES ('2902', 'Взвешенные вещества', 2) MATCHING (KDZV);

INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NAME, NKIZ, VID) VALUES ('0000001', 2010, 1, '50', 'Котельная', 'Дымовая труба котельной', 1);
INSERT INTO B0302 (KODP, YEAR_, NIZ, REG, NAME, NKIZ, VID) VALUES ('0000001', 2010, 2, '50', 'Цех синтеза', 'Вытяжная труба цеха синтеза', 1);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 1, 0, '0330', 3.1234);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 1, 0, '0337', 5.5);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 1, 0, '0301', 2.25);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 2, 0, '0410', 12);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 2, 0, '0303', 2.75);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 2, 0, '2902', 1.5);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 1, -1, '0330', 4);
INSERT INTO B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) VALUES ('0000001', 2010, 2, -1, '0303', 3);
INSERT INTO B0303 (ID, KODP, YEAR_, NIZ, NGOU) VALUES (1, '0000001', 2010, 2, 'Циклон');
INSERT INTO B03031 (ID, KDZV, NZV, KPDF) VALUES (1, '2902', 'Взвешенные вещества', 85);
