-- A small reference of best available techniques: two editions of the ITS on ammonia, mineral
-- fertilisers and inorganic acids (the later one with processes for air and for water) and the ITS
-- on waste water treatment with a water process alone, their indicators and equipment, and the first
-- items of the government list of the principal technological equipment.

INSERT INTO KLZAV (KDZV, NAMEK, CAS, KOP) VALUES ('0304', 'Азот (II) оксид (Азота оксид)', '10102-43-9', 3);
INSERT INTO KLTO (KTP, NAME) VALUES ('20.15.10', 'Производство азотной кислоты');
INSERT INTO KLTO (KTP, NAME) VALUES ('37.00.11', 'Очистка сточных вод');
INSERT INTO KLOKPD2 (KOD, NAME) VALUES ('20.15.10.110', 'Кислота азотная');
INSERT INTO OK0132014 (KOD, NAME, BKOD) VALUES ('330.28.25.14', 'Установки каталитической очистки газов', '330');
INSERT INTO OK0132014 (KOD, NAME, BKOD) VALUES ('330.28.29.12', 'Фильтры для очистки сточных вод', '330');

INSERT INTO SPRNDT (KOD, NPP, YEAR_, TYP, STAT, NAME, SNAME, DOCREC, PRICMPR)
  VALUES ('1', 2, 2015, 'ИТС', 'Отменен', 'Производство аммиака, минеральных удобрений и неорганических кислот',
          'ИТС 2-2015', 'ИТС 2-2015, М.: Бюро НДТ, 2015', 'Приказ Росстандарта от 15.12.2015 N 1578');
INSERT INTO SPRNDT (KOD, NPP, YEAR_, TYP, STAT, NAME, SNAME, DOCREC, PRICMPR)
  VALUES ('2', 2, 2019, 'ИТС', 'Действует', 'Производство аммиака, минеральных удобрений и неорганических кислот',
          'ИТС 2-2019', 'ИТС 2-2019, М.: Бюро НДТ, 2019', 'Приказ Росстандарта от 12.12.2019 N 2911');
INSERT INTO SPRNDT (KOD, NPP, YEAR_, TYP, STAT, NAME, SNAME, DOCREC, PRICMPR)
  VALUES ('3', 10, 2019, 'ИТС', 'Действует', 'Очистка сточных вод с использованием централизованных систем водоотведения',
          'ИТС 10-2019', 'ИТС 10-2019, М.: Бюро НДТ, 2019', 'Приказ Росстандарта от 12.12.2019 N 2987');

INSERT INTO SPRNDTV (ID, KOD, SREDA, SHIFR, KTP, PROCESS, XAR, OKDP2, KEI, TP)
  VALUES ('ИТС1-А1', '1', 1, 'НДТ 3', '20.15.10', 'Производство неконцентрированной азотной кислоты',
          'под единым давлением 0,73 МПа', '20.15.10.110', 168, 'т');
INSERT INTO SPRNDTV (ID, KOD, SREDA, SHIFR, KTP, PROCESS, XAR, OKDP2, KEI, TP)
  VALUES ('ИТС2-А1', '2', 1, 'НДТ 5', '20.15.10', 'Производство неконцентрированной азотной кислоты',
          'под единым давлением 0,73 МПа', '20.15.10.110', 168, 'т');
INSERT INTO SPRNDTV (ID, KOD, SREDA, SHIFR, KTP, PROCESS, OKDP2, KEI, TP)
  VALUES ('ИТС2-А2', '2', 1, 'НДТ 6', '20.15.10', 'Каталитическая очистка хвостовых газов', '20.15.10.110', 168, 'т');
INSERT INTO SPRNDTV (ID, KOD, SREDA, SHIFR, KTP, PROCESS, XAR, KEI, TP)
  VALUES ('ИТС2-В1', '2', 2, 'НДТ 9', '20.15.10', 'Очистка сточных вод производства азотной кислоты',
          'нейтрализация и отстаивание', 168, 'т');
INSERT INTO SPRNDTV (ID, KOD, SREDA, SHIFR, KTP, PROCESS, KEI, TP)
  VALUES ('ИТС10-В1', '3', 2, 'НДТ 1', '37.00.11', 'Биологическая очистка сточных вод', 113, 'м3');

INSERT INTO SPRNDTVP (ID, IDM, KODZW, NAMEZV, KLOP, EIVIBPROD, VIBPROD, KVIBPROD, EIKONC, KONC, KKONC)
  VALUES ('ИТС2-А1-1', 'ИТС2-А1', '0301,0304', 'Азота оксиды (в пересчете на NO2)', '3', 'кг/т', 1.2, 1, 'мг/м3', 150, 1);
INSERT INTO SPRNDTVP (ID, IDM, KODZW, NAMEZV, KLOP, EIVIBPROD, VIBPROD, KVIBPROD, EIKONC, KONC, KKONC)
  VALUES ('ИТС2-А1-2', 'ИТС2-А1', '0303', 'Аммиак', '4', 'кг/т', 0.1, 1, 'мг/м3', 20, 1);
INSERT INTO SPRNDTVP (ID, IDM, KODZW, NAMEZV, KLOP, EIVIBPROD, VIBPROD, KVIBPROD, EIKONC, KONC, KKONC)
  VALUES ('ИТС2-В1-1', 'ИТС2-В1', '23', 'Нитрат-анион', '3', 'г/т', 40, 1, 'мг/дм3', 45, 1);
INSERT INTO SPRNDTVP (ID, IDM, KODZW, NAMEZV, KLOP, EIVIBPROD, VIBPROD, KVIBPROD, EIKONC, KONC, KKONC)
  VALUES ('ИТС10-В1-1', 'ИТС10-В1', '30', 'Аммоний-ион', '4', 'г/м3', 2, 1, 'мг/дм3', 2, 1);

INSERT INTO SPRNDTR (NPP, KOD, NAME, XAR, NDT, SHIFR, NOTE)
  VALUES (1, '330.28.25.14', 'Установки каталитической очистки газов', 'степень очистки от оксидов азота не менее 90 %',
          'ИТС 2-2019', 'НДТ 6', 'Применяется при производстве азотной кислоты');
INSERT INTO SPRNDTR (NPP, KOD, NAME, XAR, NDT, SHIFR)
  VALUES (2, '330.28.29.12', 'Фильтры для очистки сточных вод', 'производительность до 500 м3/ч', 'ИТС 10-2019', 'НДТ 1');
INSERT INTO SPRNDTRD (NPP, NUM, NAME, KEI, EI, XAR) VALUES (1, 1, 'Степень очистки', 744, 'Процент', 'не менее 90');
INSERT INTO SPRNDTRD (NPP, NUM, NAME, KEI, EI, XAR) VALUES (2, 1, 'Производительность', 113, 'Кубический метр', 'до 500 в час');

INSERT INTO SPRNDTVO (ID, IDM, NPP) VALUES ('ИТС2-А2-1', 'ИТС2-А2', 1);
INSERT INTO SPRNDTVO (ID, IDM, NPP) VALUES ('ИТС10-В1-1', 'ИТС10-В1', 2);
