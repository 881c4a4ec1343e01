-- Marked calculations of a woodworking shop, a pickling bath and a sand store with their result rows
-- (the rows' triggers take the names of the pollutants and sources), which the calculation lists'
-- summary prints take.

INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 15, 2, 'Вытяжная труба цеха синтеза');
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, MARK, SOURCENAME)
  VALUES (95007, '0000001', 15, 2, 2, 'Деревообрабатывающий участок', NULL, 1, 'Вытяжная труба цеха синтеза');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95007, 2902, 0.03, 0.0864);
INSERT INTO TABDER3 (IDS, KDZV, UDKL, MOS, MOG, ID, KODP, MARK, KOL, NAMEZV, NAMEVIB)
  VALUES ('95007', 2902, 0.03, 0.03, 0.0864, 95007, '0000001', 1, 1, NULL, 'Круглопильный станок');

INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 18, 2, 'Вытяжная труба цеха синтеза');
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, MARK, SOURCENAME)
  VALUES (95008, '0000001', 18, 2, 3, 'Ванна травления в серной кислоте', NULL, 1, 'Вытяжная труба цеха синтеза');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95008, 322, 0.0011, 0.0158);
INSERT INTO TABGAL1 (ID, IDS) VALUES (95008, '95008');
INSERT INTO TABGAL3 (IDS, KDZV, UDKL1, MOS, MOG, ID, KODP, MARK, KOL, NAMEZV, NAMEVIB)
  VALUES ('95008', 322, 5.5, 0.0011, 0.0158, 95008, '0000001', 1, 1, NULL, 'Ванна травления');

INSERT INTO NIZLIST (KODP, KOD, NIZ, NAME) VALUES ('0000001', 20, 1, 'Дымовая труба котельной');
INSERT INTO LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM, MARK, SOURCENAME)
  VALUES (95009, '0000001', 20, 1, 2, 'Открытый склад песка', NULL, 1, 'Дымовая труба котельной');
INSERT INTO CALC_POLLUTANT (ID, CODE, SS, SY) VALUES (95009, 2902, 0.012, 0.21);
INSERT INTO TABNE1 (ID, IDS, KOLST) VALUES (95009, '95009', 1);
INSERT INTO TABNE3 (IDS, KDZV, UDKL1, MOS, MOG, ID, KODP, MARK, KOL, NAMEZV, NAMEVIB)
  VALUES ('95009', 2902, 0.4, 0.012, 0.21, 95009, '0000001', 1, 1, NULL, 'Склад песка');
