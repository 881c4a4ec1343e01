-- The soil records of the demo enterprise's ammonia shop for the last year: a quarry plot disturbed
-- two years ago with its yearly rows and topsoil store, a land-improvement measure, and a plot
-- contaminated by the ammonia store with two soil-monitoring points, their results and a
-- degradation value.

INSERT INTO ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME, PLOSH, TYPDEGR, STEPXLAM)
  VALUES (908101, '0000001001', '5020101', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 'Площадка у склада аммиака', 1800, 1, 0);
INSERT INTO MONT (KODP, REG, NT, SREDA, IDPOL, MESTO)
  VALUES ('0000001001', '5020101', '31', 9, '-', 'Северо-восточнее склада жидкого аммиака, 20 м');
INSERT INTO MONT (KODP, REG, NT, SREDA, IDPOL, MESTO)
  VALUES ('0000001001', '5020101', '32', 9, '-', 'У ограждения промплощадки, восточная сторона');
INSERT INTO ZEMMONT (ID, ID1, NT) VALUES (908102, 908101, '31');
INSERT INTO ZEMMONT (ID, ID1, NT) VALUES (908103, 908101, '32');
INSERT INTO MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK, RFK, SKZW, MKZW)
  VALUES ('0000001001', '5020101', 9, '-', '31', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 5, '1', 'Свинец', 'мг/кг', 'ПДК', '32', 32, 12, 26.5, 31);
INSERT INTO MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK, RFK, SKZW, MKZW)
  VALUES ('0000001001', '5020101', 9, '-', '32', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 5, '1', 'Свинец', 'мг/кг', 'ПДК', '32', 32, 12, 18, 22);
INSERT INTO MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK, RFK, SKZW, MKZW)
  VALUES ('0000001001', '5020101', 9, '-', '31', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 5, '2', 'Цинк', 'мг/кг', 'ОДК', '220', 220, 45, 96, 120);
INSERT INTO MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK, RFK, SKZW, MKZW)
  VALUES ('0000001001', '5020101', 9, '-', '32', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 5, '2', 'Цинк', 'мг/кг', 'ОДК', '220', 220, 45, 60, 71);
INSERT INTO ZEMSDEGPOK (ID, ID1, NUM, ZNACH) VALUES (908104, 908101, 3, 14);

INSERT INTO ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT, PRICHNAR, CELI, NDOK, SPOSOB, YEARSKLAD, SKLAD)
  VALUES (908110, '0000001001', '5020101', '1', EXTRACT(YEAR FROM CURRENT_DATE) - 3, 4.2, 1.5,
          'при разработке месторождений полезных ископаемых (включая общераспространенные полезные ископаемые)', 1,
          'Проект рекультивации карьера песка № 14-Р', 'Планировка откосов, нанесение плодородного слоя, посев трав',
          EXTRACT(YEAR FROM CURRENT_DATE) - 3, 6.3);
INSERT INTO ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH, ZATRP, ZATRF, SNATS, SNATV, RECV, PLODV, DRV, ULUCH)
  VALUES (908111, 908110, EXTRACT(YEAR FROM CURRENT_DATE) - 2, 0.8, 0.6, 0.5, 350000, 318000, 0.8, 2.4, 1.2, 0, 0.3, 0);
INSERT INTO ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH, ZATRP, ZATRF, SNATS, SNATV, RECV, PLODV, DRV, ULUCH, IDUCH)
  VALUES (908112, 908110, EXTRACT(YEAR FROM CURRENT_DATE) - 1, 0.3, 0.9, 1.1, 420000, 401500, 0.3, 0.9, 2.1, 0.6, 0, 0.4, 908101);
INSERT INTO ZEMUCHRECM (ID, ID1, YEAR_, NMERI, MERI, PLOSHP, PLOSHF, ZATRP, ZATRF, IDUCH)
  VALUES (908113, 908110, EXTRACT(YEAR FROM CURRENT_DATE) - 1, '1', 'Известкование и внесение органических удобрений на рекультивированном участке',
          6000, 5500, 120000, 112000, 908101);
