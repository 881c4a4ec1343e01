-- An issued disposal limit of the demo enterprise with one waste placed on a municipal landfill, the
-- bookmarks its conditions and note may hold, and the signatures of the region.

INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('WASTE_LIMN', 'Регистрационный номер лимита',
  'select LIMN from WASTE_PMAIN where ID = :WASTE_MAINID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('WASTE_LIMD2', 'Дата окончания лимита',
  'select LIMD2 from WASTE_PMAIN where ID = :WASTE_MAINID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('WASTE_FACTORY', 'Наименование природопользователя',
  'select SNAZ from B0002 where KOD = :KODP');

INSERT INTO POLIGONS (ID, REG, KODP, NAME, KOBR, NKOBR, NREG, NAIP, V4_1, V4_2, V5_1, V5_2, SPT)
  VALUES (88501, '50', '0000001', 'Полигон ТКО "Восточный"', '3', 'Полигон', 'Московская обл., Ногинский р-н',
          'АО "Демохимзавод"', 120, 150, 300, 380, 1);
INSERT INTO WASTE_PMAIN (ID, KODP, REG, YEAR_, NOLIMIT, LIMN, LIMD1, LIMD2, TITLE1, TPERSON1)
  VALUES (88510, '0000001', '50', 2025, 0, '50-0115-Л', '2024-03-01', '2025-02-28', 'Руководитель управления',
          'Иванов И. И.');
INSERT INTO LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_LIMIT, ID_WASTE, KTV, NKTV, KL_OP, FACT, NORM, NORML)
  VALUES (88511, '0000001', '50', 3, 1, 88510, 88001, '30531101424', 'Обрезки и обрывки тканей', 4, 12.5, 12.5, 2.5);
INSERT INTO WASTE_ACCOMODATION (ID, IDM, KEI, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG, KODP_P, USL1, USL2)
  VALUES (88512, 88001, 168, 88510, 2, 2024, 10, 88501, '0000001', '0', '0');
INSERT INTO LIM_DEF_PARAMS (REG, TITLE1, TPERSON1) VALUES ('50', 'Руководитель управления', 'Иванов И. И.');
