-- The demo enterprise's 2-TP (waste) of 2020: two wastes of section I and its section III.

INSERT INTO O2TPR1 (ID, KODP, REG, YEAR_, PQ, PARTNMBR, ISTKO, KTV, NKTV, KL_OP, NALOTX, FACTOB, TOTAL_UTIL, TKO,
                    DRPRED, ENDOTX)
  VALUES (NEXT VALUE FOR GEN_GENID, '0000001', '50', 2020, 0, 1, 1, '73310001724',
          'мусор от офисных и бытовых помещений организаций несортированный (исключая крупногабаритный)', 4, 0, 12.4,
          0, 12.4, 0, 0);
INSERT INTO O2TPR1 (ID, KODP, REG, YEAR_, PQ, PARTNMBR, ISTKO, KTV, NKTV, KL_OP, NALOTX, FACTOB, SOTX, DRPRED, ENDOTX)
  VALUES (NEXT VALUE FOR GEN_GENID, '0000001', '50', 2020, 0, 1, 0, '91920401603',
          'обтирочный материал, загрязненный нефтью или нефтепродуктами (содержание нефти или нефтепродуктов 15 % и более)',
          3, 0.05, 0.85, 0, 0.8, 0.1);
INSERT INTO O2TPR2 (ID, KODP, REG, YEAR_, PQ, KOLOB, KOLOBNO, PLOB, PNAME, PSURNAME, WORK_POSITION, IS_CEO)
  VALUES (NEXT VALUE FOR GEN_GENID, '0000001', '50', 2020, 0, 0, 0, 0, 'Иванов', 'Иван', 'Эколог', 0);
