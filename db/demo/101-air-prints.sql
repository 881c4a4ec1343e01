-- The demo enterprise's air-protection measures, measures for adverse weather and the
-- permissible-emission norms of its planned pollutants in the current year, and its 2-TP (air) of
-- that year filled from its sources as the form's window fills it, which the module's region and
-- enterprise reports count, sum and list.

INSERT INTO B0302P (KODP, NIZ, NKIZ, NP, IZM, NIZM, GOD, REG)
  VALUES ('0000001', 1, 'Дымовая труба котельной', 'Котельная', 1, 'Перевод котлов на природный газ',
          EXTRACT(YEAR FROM CURRENT_DATE), '50');
INSERT INTO B0302P (KODP, NIZ, NKIZ, NP, IZM, NIZM, GOD, REG)
  VALUES ('0000001', 2, 'Вытяжная труба цеха синтеза', 'Цех синтеза', 2, 'Установка второй ступени очистки',
          EXTRACT(YEAR FROM CURRENT_DATE), '50');

INSERT INTO B0302NMU (KODP, YEAR_, NIZ, REJIM, SN, NMER, REG)
  VALUES ('0000001', EXTRACT(YEAR FROM CURRENT_DATE), 1, 1, 15, 'Снижение нагрузки котлов', '50');
INSERT INTO B0302NMU (KODP, YEAR_, NIZ, REJIM, SN, NMER, REG)
  VALUES ('0000001', EXTRACT(YEAR FROM CURRENT_DATE), 2, 2, 30, 'Остановка агрегата синтеза', '50');


INSERT INTO B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1, GODPDV)
  VALUES (EXTRACT(YEAR FROM CURRENT_DATE), '0000001', 1, '0330', 0.15, 4, EXTRACT(YEAR FROM CURRENT_DATE) - 1);
INSERT INTO B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1, GODPDV)
  VALUES (EXTRACT(YEAR FROM CURRENT_DATE), '0000001', 2, '0303', 0.11, 3, EXTRACT(YEAR FROM CURRENT_DATE) - 1);

EXECUTE PROCEDURE P2TPR1(EXTRACT(YEAR FROM CURRENT_DATE), '0000001', '50');
EXECUTE PROCEDURE P2TPR2(EXTRACT(YEAR FROM CURRENT_DATE), '0000001', '50');
EXECUTE PROCEDURE P2TPR3(EXTRACT(YEAR FROM CURRENT_DATE), '0000001', '50');
EXECUTE PROCEDURE P2TPR4(EXTRACT(YEAR FROM CURRENT_DATE), '0000001', '50');
EXECUTE PROCEDURE P2TPR5(EXTRACT(YEAR FROM CURRENT_DATE), '0000001', '50');
