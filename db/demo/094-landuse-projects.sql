-- The demo enterprise's ammonia shop: a land-management project, a field with its figures of last
-- year and the project's year after, and a forest quarter of last year.

INSERT INTO LANDUSERO (ID, KODP, REG, YEAR_, NUMPRO, NAME, ORGRAZ, KEMUTV, DATUTV, YEARREL)
  VALUES (909001, '0000001001', '5020101', EXTRACT(YEAR FROM CURRENT_DATE) - 1, '1', 'Проект рекультивации промплощадки',
          'ООО "Землеустроитель"', 'Администрация городского округа', '2023-03-15', EXTRACT(YEAR FROM CURRENT_DATE));
INSERT INTO ZEMUCHSX (ID, KODP, REG, NAME, VIDPOCH, MEXSOS)
  VALUES (909010, '0000001001', '5020101', 'Поле подсобного хозяйства', '1', 'легкая суглинистая');
INSERT INTO ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, PLOSHPOL, PROCGUM, PH, FOSFOR, KALIY, KULT, UROJP, UROJF, VAZOT, VFOSFOR,
                         VKALIY, VORG, PEST, VPEST, TIPPH, KOLPH)
  VALUES (909011, 909010, EXTRACT(YEAR FROM CURRENT_DATE) - 1, 52000, 0, 2.1, 5.6, 120, 140, '972100', 180, 165, 9, 6, 8,
          3000, 'Фитоспорин-М', 0.2, 1, 400);
INSERT INTO ZEMUCHSX (ID, ID1, KODP, REG, NAME, VIDPOCH, MEXSOS)
  VALUES (909020, 909001, '0000001001', '5020101', 'Поле подсобного хозяйства', '1', 'легкая суглинистая');
INSERT INTO ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, KULT, UROJP, VAZOT)
  VALUES (909021, 909020, EXTRACT(YEAR FROM CURRENT_DATE), 52000, '971100', 30, 12);
INSERT INTO ZEMUCHLS (ID, KODP, REG, NAME) VALUES (909030, '0000001001', '5020101', 'Квартал 14');
INSERT INTO ZEMUCHLSTEK (ID, ID1, YEAR_, PLOSH, PLLES, PLZEL, SVOXT, SPOS)
  VALUES (909031, 909030, EXTRACT(YEAR FROM CURRENT_DATE) - 1, 120, 104, 16, 2.5, 2);
