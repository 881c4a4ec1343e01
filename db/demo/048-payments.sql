-- The payment administration of the demo region: payer categories (14 to 17 the categories of an
-- object of negative impact the demo enterprise's attributes use), payer
-- statuses, budget codes of the distribution, and the demo enterprise's ledger of last year and
-- this year: quarterly accruals, payments, a penalty, and the arrears carried in.

INSERT INTO PAYMENT_KIND (ID, NAME, NOT_COUNT, GRP, COLOR, FONTCOLOR) VALUES (1, 'Крупные плательщики', NULL, 1, '13434879', NULL);
INSERT INTO PAYMENT_KIND (ID, NAME, NOT_COUNT, GRP, COLOR, FONTCOLOR) VALUES (2, 'Бюджетные организации', 1, 2, NULL, '8388608');
INSERT INTO PAYMENT_KIND (ID, NAME, NOT_COUNT, GRP) VALUES (3, 'Прочие плательщики', NULL, 3);
INSERT INTO PAYMENT_KIND (ID, NAME, GRP) VALUES (14, 'Объект НВОС I категории', 4);
INSERT INTO PAYMENT_KIND (ID, NAME, GRP) VALUES (15, 'Объект НВОС II категории', 4);
INSERT INTO PAYMENT_KIND (ID, NAME, GRP) VALUES (16, 'Объект НВОС III категории', 4);
INSERT INTO PAYMENT_KIND (ID, NAME, GRP) VALUES (17, 'Объект НВОС IV категории', 4);
UPDATE B0002 SET PKIND = 1, OKVED = '20.15' WHERE KOD = '0000001';
UPDATE B0002 SET PKIND = 2, OKVED = '35.30' WHERE KOD = '0000002';
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001', 1);

INSERT INTO KLSNP (ID, NAME) VALUES (1, 'налогоплательщик (плательщик сборов) - юридическое лицо');
INSERT INTO KLSNP (ID, NAME) VALUES (8, 'плательщик - юридическое лицо, уплачивающий иные платежи');
INSERT INTO KLSNP (ID, NAME) VALUES (9, 'налогоплательщик - индивидуальный предприниматель');

INSERT INTO KLCODEBDGET (ID, NAME) VALUES (1, 'федеральный бюджет');
INSERT INTO KLCODEBDGET (ID, NAME) VALUES (2, 'бюджет субъекта Российской Федерации');
INSERT INTO KLCODEBDGET (ID, NAME) VALUES (3, 'местный бюджет');

-- The demo enterprise's quarterly fee for air emissions: accrued by the 20th after each quarter,
-- paid a few days earlier, of last year and of this year's first three quarters (the year's ledger
-- is the same on any day of the year, so this year's rows may lie ahead of today).
INSERT INTO PAYMENT_ARRIVAL (INN, KPP, NAME, OKATO, REG, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC, PQ, PYEAR,
                             APPOINTMENT, AN4, AN5)
  SELECT '5000000001', '500001001', 'АО "Демохимзавод"', '46409000000', '50', '04811201010016000120',
         DATEADD(3 * Q.QUART MONTH TO CAST((EXTRACT(YEAR FROM CURRENT_DATE) - Y.BACK) || '-01-20' AS DATE)),
         12500 + 500 * Q.QUART, 1, 1, 0, Q.QUART, EXTRACT(YEAR FROM CURRENT_DATE) - Y.BACK,
         'Плата за негативное воздействие за ' || Q.QUART || ' квартал', 11500 + 500 * Q.QUART, 1000
    FROM (SELECT 0 BACK FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) Y
    CROSS JOIN (SELECT 1 QUART FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE
                UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE) Q
   WHERE DATEADD(3 * Q.QUART MONTH TO CAST((EXTRACT(YEAR FROM CURRENT_DATE) - Y.BACK) || '-01-20' AS DATE))
         < CAST((EXTRACT(YEAR FROM CURRENT_DATE) + 1) || '-01-01' AS DATE);
INSERT INTO PAYMENT_ARRIVAL (INN, KPP, NAME, OKATO, REG, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, PQ, PYEAR,
                             APPOINTMENT, NMB_PAYORDER, INQ_ID, PSTATUS, LOADED_FROM, BTYPE)
  SELECT INN, KPP, NAME, OKATO, REG, KBK, DATEADD(-5 DAY TO PDATE), AMOUNT, 2, 1, PQ, PYEAR,
         'Плата за НВОС за ' || PQ || ' квартал ' || PYEAR || ' г.', 100 + PQ, 'DEMO' || PYEAR || PQ, 1,
         '00000001.BD1', 0
    FROM PAYMENT_ARRIVAL
   WHERE INN = '5000000001' AND DTURNS = 1 AND NOT (PQ = 4 AND PYEAR = EXTRACT(YEAR FROM CURRENT_DATE) - 1);
-- The fourth quarter of last year is still owed: its penalty, and the arrears of the year before.
INSERT INTO PAYMENT_ARRIVAL (INN, KPP, NAME, OKATO, REG, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC, PQ, PYEAR,
                             APPOINTMENT)
  VALUES ('5000000001', '500001001', 'АО "Демохимзавод"', '46409000000', '50', '04811201010012100120',
          CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-03-01' AS DATE), 185.40, 1, 2, 0, 1,
          EXTRACT(YEAR FROM CURRENT_DATE), 'Пеня за просрочку платы за 4 квартал');
INSERT INTO PAYMENT_ARRIVAL (INN, KPP, NAME, OKATO, REG, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC, PQ, PYEAR,
                             APPOINTMENT)
  VALUES ('5000000001', '500001001', 'АО "Демохимзавод"', '46409000000', '50', '04811201010016000120',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-01-01' AS DATE), 3200, 1, 1, 4, 5,
          EXTRACT(YEAR FROM CURRENT_DATE) - 2, 'Недоимка прошлых периодов');
