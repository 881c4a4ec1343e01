-- The demo enterprise that a first start shows.

INSERT INTO B0002 (KOD, PNAZ, SNAZ, INN, KPP, OKPO, OKOH1, REGR, OKCM, STATUS, KOPF, ORGF)
  VALUES ('0000001', 'Акционерное общество "Демонстрационный химический завод"', 'АО "Демохимзавод"',
          '5000000001', '500001001', '00000001', '20.14', '1025000000001', '46409000000', 1, '12267',
          'Непубличные акционерные общества');

INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('0000001', '50');

-- A workshop of the demo enterprise, listed in the town where it works.
INSERT INTO B0002 (KOD, PNAZ, SNAZ, OWNERID, OKCM)
  VALUES ('0000001001', 'Цех производства аммиака', 'Цех аммиака', '0000001', '46409000000');
INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('0000001001', '5020101');

-- Its second workshop, and two neighbours of the region the navigator lists beside it.
INSERT INTO B0002 (KOD, PNAZ, SNAZ, OWNERID, OKCM)
  VALUES ('0000001002', 'Цех азотной кислоты', 'Цех кислоты', '0000001', '46409000000');
INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('0000001002', '5020101');
INSERT INTO B0002 (KOD, PNAZ, SNAZ, INN, OKCM, STATUS)
  VALUES ('0000002', 'Муниципальное унитарное предприятие "Одинцовская теплосеть"', 'МУП "Теплосеть"',
          '5000000002', '46241000000', 0);
INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('0000002', '50202');
INSERT INTO B0002 (KOD, PNAZ, SNAZ, INN, OKCM, STATUS)
  VALUES ('0000003', 'Общество с ограниченной ответственностью "Сергиевский стекольный завод"',
          'ООО "Стеклозавод"', '5000000003', '46252000000', 0);
INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('0000003', '50204');

INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001', 15);

INSERT INTO ADDRESSES (NUCODE, ID, ADDRESS, POSTCODE, REGION, CITY, STREET, HOUSE, OKATO, OKTMO)
  VALUES ('0000001', 0, '140090, Московская область, г. Дзержинский, ул. Заводская, д. 1', '140090',
          'Московская область', 'г. Дзержинский', 'ул. Заводская', '1', '46409000000', '46709000');
INSERT INTO ADDRESSES (NUCODE, ID, ADDRESS, POSTCODE, REGION, CITY, STREET, HOUSE, OKATO, OKTMO)
  VALUES ('0000001', 2, '140090, Московская область, г. Дзержинский, ул. Заводская, д. 1', '140090',
          'Московская область', 'г. Дзержинский', 'ул. Заводская', '1', '46409000000', '46709000');

INSERT INTO CONST (ID, OUT, TEXT, VAL) VALUES (801, 1, 'Режим цветового выделения в архиве расчетов', '0');
INSERT INTO CONST (ID, OUT, TEXT, VAL) VALUES (1100, 0, 'Число знаков после запятой в выбросах, т/год', '4');
