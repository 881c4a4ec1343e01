-- The kinds of equipment of the demo enterprise's ammonia shop and acid shop, by their position
-- numbers on each shop's equipment scheme, with the names of their OKPD2 codes.

INSERT INTO KLOK034 (KOD, NAME) VALUES ('28.29.12.110', 'Оборудование и установки для фильтрования или очистки газов');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('28.13.28.000', 'Компрессоры прочие');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('28.13.14.110', 'Насосы центробежные для перекачки жидкостей');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('28.25.20.000', 'Вентиляторы промышленные');

INSERT INTO KLOBOB (KODP, KOB, NAME, MAR, KOD34, PROIZV, KEI, NAMEORG, NAZN, OBL)
  VALUES ('0000001001', 1, 'Колонна синтеза аммиака', 'КС-1360', '28.29.12.110', 1360, 168, 'АО "Уралхиммаш"',
          'Синтез аммиака из азотоводородной смеси', NULL);
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR, KOD34, PROIZV, KEI, NAMEORG, NAZN, OBL)
  VALUES ('0000001001', 2, 'Компрессор азотоводородной смеси', 'ЦК-32', '28.13.28.000', 32, 796, 'АО "Казанькомпрессормаш"',
          'Сжатие азотоводородной смеси', 11);
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR, KOD34, PROIZV, KEI, NAMEORG, NAZN, OBL)
  VALUES ('0000001001', 3, 'Насос аммиачной воды', 'ЦНС 60-99', '28.13.14.110', 60, 113, 'АО "Ливгидромаш"',
          'Перекачка аммиачной воды', 3);
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR, KOD34, PROIZV, KEI, NAMEORG, NAZN, OBL)
  VALUES ('0000001002', 1, 'Контактный аппарат окисления аммиака', 'УКЛ-7', '28.29.12.110', 380000, 168,
          'АО "Химмаш"', 'Окисление аммиака на платиноидных сетках', NULL);
INSERT INTO KLOBOB (KODP, KOB, NAME, MAR, KOD34, PROIZV, KEI, NAMEORG, NAZN, OBL)
  VALUES ('0000001002', 2, 'Вентилятор выхлопных газов', 'ВДН-15', '28.25.20.000', 15, 796, 'АО "Сибэнергомаш"',
          'Отвод выхлопных газов в трубу', 4);
