-- The analyses of the demo region: the chief administrator and revenue items of the fee's KBK, the
-- treasury's distribution of this month's payments between budgets, and a 1-ПНВ form of the year.

INSERT INTO KLMAINMAN (KLMM, NAME) VALUES ('048', 'Федеральная служба по надзору в сфере природопользования');
INSERT INTO KLMAINMAN (KLMM, NAME) VALUES ('498', 'Федеральная служба по экологическому, технологическому и атомному надзору');
INSERT INTO KLAINCOM (KLAI, OGS, NAME) VALUES ('11201000011000', '120', 'Плата за негативное воздействие на окружающую среду');
INSERT INTO KLAINCOM (KLAI, OGS, NAME) VALUES ('11201000012000', '120', 'Плата за негативное воздействие на окружающую среду (пени)');
INSERT INTO KLAINCOM (KLAI, OGS, NAME) VALUES ('11201000013000', '120', 'Плата за негативное воздействие на окружающую среду (штрафы)');
INSERT INTO KLAINCOM (KLAI, OGS, NAME) VALUES ('11201010016000', '120', 'Плата за выбросы загрязняющих веществ в атмосферный воздух стационарными объектами');

-- This month's fee payment of the demo enterprise as the treasury split it: 40 % to the federal
-- budget, 60 % to the subject's, and a penalty to the federal budget.
INSERT INTO PAYMENT_SHARING (INQ_ID, INN, KPP, NAME, INNN, KPPN, APPTYPE, DTYPE1, DTYPE2, NMB_PAYORDER, BTYPE, BCODE,
                             KBK, OKATO, AMOUNT, PDATE, DATE2, REG)
  SELECT '1000000000000001', '5000000001', '500001001', 'АО "Демохимзавод"', '5024000000', '502401001', 1, 0, 1,
         '101', S.BTYPE, S.BCODE, '04811201000011000120', '46409000000', S.AMOUNT,
         DATEADD(1 - EXTRACT(DAY FROM CURRENT_DATE) DAY TO CURRENT_DATE),
         DATEADD(1 - EXTRACT(DAY FROM CURRENT_DATE) DAY TO CURRENT_DATE), '50'
    FROM (SELECT 1 BTYPE, '1' BCODE, 5200.00 AMOUNT FROM RDB$DATABASE
          UNION ALL SELECT 2, '2', 7800.00 FROM RDB$DATABASE) S;
INSERT INTO PAYMENT_SHARING (INQ_ID, INN, KPP, NAME, APPTYPE, DTYPE1, DTYPE2, NMB_PAYORDER, BTYPE, BCODE, KBK, OKATO,
                             AMOUNT, PDATE, REG)
  VALUES ('1000000000000002', '5000000001', '500001001', 'АО "Демохимзавод"', 1, 0, 1, '102', 1, '1',
          '04811201000012000120', '46409000000', 185.40, CURRENT_DATE, '50');

INSERT INTO PAYMENT_1PNV (YEAR_, REG, B0101, B0301, B0302, B0303, B0501, B0502, B0503, B0701, B0702, B0703,
                          B0801, B0802, B0803)
  VALUES (EXTRACT(YEAR FROM CURRENT_DATE), '50', 3.2, 52.5, 21.0, 31.5, 52.5, 21.0, 31.5, 37.5, 15.0, 22.5,
          18.2, 6.0, 9.0);

-- The analysis narrows by the region's OKATO without its trailing zeros.
INSERT INTO CONST (ID, TEXT, VAL, OUT) VALUES (500401, 'Отбор по ОКАТО', '1', 1);
