-- The demo enterprise that a first start shows.

INSERT INTO KLREG (KOD, NAME, LEV, TIP, OKATO)
  VALUES ('50', 'Московская область', 0, 1, '46000000000');

INSERT INTO B0002 (KOD, PNAZ, SNAZ, INN, KPP, OKPO, OKOH1, REGR)
  VALUES ('0000001', 'Акционерное общество "Демонстрационный химический завод"', 'АО "Демохимзавод"',
          '5000000001', '500001001', '00000001', '20.14', '1025000000001');

INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('0000001', '50');

INSERT INTO CONST (ID, OUT, TEXT, VAL) VALUES (801, 1, 'Режим цветового выделения в архиве расчетов', '0');
INSERT INTO CONST (ID, OUT, TEXT, VAL) VALUES (1100, 0, 'Число знаков после запятой в выбросах, т/год', '4');
