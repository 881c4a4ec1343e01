-- The demo region's unidentified payments: the sender's and the treasury body's details of the
-- region's OKATO, the territorial body's INN and KPP, and four requests of the current month from a
-- treasury request file, one clarified and numbered with two KBK lines, one written as a notice.

INSERT INTO CONST (ID, OUT, TEXT, VAL) VALUES (5007, 0, 'ОКАТО', '46000000000');
INSERT INTO PAYMENT_ADDREQ (OKATO, BUDG_LEVEL, KOD_UBP, NAME_UBP, INN_UBP, KPP_UBP, LS_UBP, NAME_GRS, GLAVA_GRS,
                            NAME_UBP_FO, OKPO_FO, DOL_ISP, NAME_ISP, TEL_ISP, DOL_RUK, NAME_RUK, KOD_TOFK, NAME_TOFK,
                            INN_TOFK, KPP_TOFK)
  VALUES ('46000000000', 1, '04801', 'Департамент Росприроднадзора по Центральному федеральному округу',
          '7702000050', '770201001', '04481000010', 'Федеральная служба по надзору в сфере природопользования', '048',
          'Министерство финансов Российской Федерации', '00012345', 'Главный специалист', 'Орлова Н.В.',
          '(495) 000-00-02', 'Руководитель департамента', 'Смирнов А.В.', '4800', 'УФК по Московской области',
          '7702000001', '770201001');
UPDATE KOMDATA SET INN = '7702000050', KPP = '770201001' WHERE ID = 900130;

INSERT INTO PAYMENT_NONIDENT (ID, REG, INQ_ID, LOADED_FROM, PSTATUS, INN, KPP, NAME, OKATO, NMB_PAYORDER, PDATE,
                              AMOUNT, APPOINTMENT, APPTYPE, KBK, PQ, PYEAR, INNP, KPPP, NAMEP, INNP_NEW, KPPP_NEW,
                              NAMEP_NEW, ACOUNTP, BIKP, RETNMB, RETDATE, DTURNS)
  SELECT 'NI' || R.N, '50', 'DEMOZF' || R.N, '04800001.ZF1', 1, R.INN, R.KPP, R.NAME, R.OKATO, 300 + R.N,
         DATEADD(R.N - EXTRACT(DAY FROM CURRENT_DATE) DAY TO CURRENT_DATE), R.AMOUNT,
         'Плата за негативное воздействие на окружающую среду' || ASCII_CHAR(13) || ASCII_CHAR(10) || R.PERIOD, 1,
         R.KBK, R.PQ, EXTRACT(YEAR FROM CURRENT_DATE), '7702000099', '770201001', 'УФК по Московской области',
         '7702000099', '770201001', 'УФК по Московской области', '40101810000000010002', '044583001', '15',
         DATEADD(1 - EXTRACT(DAY FROM CURRENT_DATE) DAY TO CURRENT_DATE), 2
    FROM (SELECT 1 N, CAST('5000000001' AS VARCHAR(12)) INN, CAST('500001001' AS VARCHAR(9)) KPP,
                 CAST('АО "Демохимзавод"' AS VARCHAR(160)) NAME, CAST('46409000000' AS VARCHAR(11)) OKATO,
                 CAST(13500 AS NUMERIC(15, 2)) AMOUNT, CAST('04811201010016000120' AS VARCHAR(20)) KBK, 1 PQ,
                 CAST('КВ.01' AS VARCHAR(20)) PERIOD
            FROM RDB$DATABASE
          UNION ALL SELECT 2, '5000000001', '500001001', 'АО "Демохимзавод"', '', 2750.40, '', NULL, ''
            FROM RDB$DATABASE
          UNION ALL SELECT 3, '5000000077', '500001077', 'ООО "Вторресурс"', '46409000000', 820.00,
                           '04811201041016000120', 5, 'ГД.00' FROM RDB$DATABASE
          UNION ALL SELECT 4, '5000000078', '500001078', 'ИП Кузнецов', '46409000000', 150.00,
                           '04811201010012100120', 2, 'КВ.02' FROM RDB$DATABASE) R;
UPDATE PAYMENT_NONIDENT SET NOM_UF = 1, DATE_UF = CURRENT_DATE, SIGN_DATE = CURRENT_DATE,
                            KBK_NEW = '04811201010016000120', OKATO_NEW = '46409000', FPAG_02 = 1
 WHERE ID = 'NI1';
INSERT INTO PAYMENT_NIADDITIONAL (ID, IDM, OKATO_FACT, OKATO, KBK_FACT, KBK, AMOUNT_FACT, AMOUNT)
  VALUES ('NIL1', 'NI1', '46409000000', '46409000', '04811201010016000120', '04811201010016000120', 12500, 12500);
INSERT INTO PAYMENT_NIADDITIONAL (ID, IDM, OKATO_FACT, OKATO, KBK_FACT, KBK, AMOUNT_FACT, AMOUNT)
  VALUES ('NIL2', 'NI1', '46409000000', '46409000', '04811201020016000120', '04811201020016000120', 1000, 1000);
UPDATE PAYMENT_NONIDENT SET NOM_UF = 2, DATE_UF = CURRENT_DATE, SIGN_DATE = CURRENT_DATE,
                            KBK_NEW = '04811201041016000120', DOWNLOADED_TO = '04801' || '102.UF1',
                            INQ_VT = '5D0C8A34-2F1B-4C7E-9A61-0B7E3D2C9F10'
 WHERE ID = 'NI3';
