-- The state registers' demo rows: three disposal objects of the register (one excluded) with their
-- wastes, the catalogue rows those wastes need (municipal solid waste, forbidden for disposal), a
-- negative-impact object and its complex environmental permit with a land plot.

UPDATE OR INSERT INTO KLO786 (KTV, KTV2002, NAME, ISTKO, YZAP) VALUES ('73111001724', NULL, 'отходы из жилищ несортированные (исключая крупногабаритные)', 1, 0) MATCHING (KTV);
UPDATE OR INSERT INTO KLO786 (KTV, KTV2002, NAME, ISTKO, YZAP) VALUES ('36122101424', NULL, 'золошлаковая смесь от сжигания углей малоопасная', 0, 0) MATCHING (KTV);
UPDATE OR INSERT INTO KLO786 (KTV, KTV2002, NAME, ISTKO, YZAP) VALUES ('47110101521', NULL, 'лампы ртутные, ртутно-кварцевые, люминесцентные, утратившие потребительские свойства', 0, 1) MATCHING (KTV);

INSERT INTO KLGRORO (ID, GRORO, NAME, OKATO, CITY, OWNER, INN, KOR, NKOR, ORDER_NMB, ORDER_DATA, ORO_CODE, ORO_NAME, WP, WT, SP, REGN_AUTO, NOTE)
  VALUES (68001, '46-00001-З-00479-010814', 'Полигон ТКО "Восточный"', '46204000000', 'Балашиха', 'ООО "Экоресурс"', '5001000001', 3, 'Захоронение', '479', '2014-08-01', '1', 'Полигон', 1200000, 950000, 180000, '46-0150-001234-П', 'Объект I категории');
INSERT INTO KLGRORO (ID, GRORO, NAME, OKATO, CITY, OWNER, INN, KOR, NKOR, ORDER_NMB, ORDER_DATA, ORO_CODE, ORO_NAME)
  VALUES (68002, '46-00002-ХЗ-00479-010814', 'Шламонакопитель ТЭЦ-22', '46204000000', 'Дзержинский', 'ПАО "Энергия"', '5001000002', 2, 'Хранение', '479', '2014-08-01', '2', 'Шламохранилище');
INSERT INTO KLGRORO (ID, GRORO, NAME, OKATO, CITY, OWNER, KOR, NKOR, ENDDATE, BASE_OF_DELETE, ORO_CODE, ORO_NAME)
  VALUES (68003, '45-00003-Х-00120-15031', 'Золоотвал котельной', '45000000000', 'Москва', 'АО "Теплосеть"', 2, 'Хранение', '2020-02-01', 'Приказ № 58 от 01.02.2020', '3', 'Отвал');

INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68101, 68001, '46-00001-З-00479-010814', '73111001724', 'отходы из жилищ несортированные (исключая крупногабаритные)');
INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68102, 68001, '46-00001-З-00479-010814', '47110101521', 'лампы ртутные, ртутно-кварцевые, люминесцентные, утратившие потребительские свойства');
INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68103, 68002, '46-00002-ХЗ-00479-010814', '36122101424', 'золошлаковая смесь от сжигания углей малоопасная');
INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68104, 68003, '45-00003-Х-00120-15031', '36122101424', 'золошлаковая смесь от сжигания углей малоопасная');

INSERT INTO KLNVOS (ID, REGN, PNAZ, ADDRESS, OWNER, JUR_ADDRESS, INN, KAT, KIST, SUMM_MA, KSBR, SUMM_MV, KMR, SUMM_MW, CO_TWO)
  VALUES (68201, '46-0150-001234-П', 'Полигон ТКО "Восточный"', 'Московская обл., г. Балашиха', 'ООО "Экоресурс"', 'Московская обл., г. Балашиха, ул. Заводская, 1', '5001000001', 'I', 4, 12.5, 1, 3.2, 1, 150000, 8000);

INSERT INTO KLNKER (ID, KER_REG_NMB, KER_REG_DATE, KER_NMB, KER_DATE, STATUS, ACTUALITI, INN, OGRN, PNAZ, JUR_ADDRESS, OBJ_NAME, SUBJ, ADDRESS, REGN, SNAME, DOCREC, DOCDATE)
  VALUES (68301, '1', '2023-03-15', '1-КЭР', '2023-03-15', 'Выдано', 'Действует', '5001000001', '1025000000001', 'ООО "Экоресурс"', 'Московская обл., г. Балашиха', 'Полигон ТКО "Восточный"', 'Полигон', 'Московская обл., г. Балашиха', '46-0150-001234-П', '17-2021', 2981, '2021-12-15');
INSERT INTO KLNKER_KADNUMS (ID, IDM, KADNUM, SHIR, DOLG) VALUES (68311, 68301, '50:15:0040101:12', 55.79, 37.98);
